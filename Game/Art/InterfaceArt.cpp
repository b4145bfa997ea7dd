#include "Game/Art/InterfaceArt.h"

namespace Halvex::Vadozu::Pyrel::Art {

void InterfaceArt::Register() {}

void InterfaceArt::Provide() {}

}  // namespace Halvex::Vadozu::Pyrel::Art
