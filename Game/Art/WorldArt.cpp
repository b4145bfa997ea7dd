#include "Game/Art/WorldArt.h"

namespace Halvex::Vadozu::Pyrel::Art {

void WorldArt::Register() {}

void WorldArt::Provide() {}

}  // namespace Halvex::Vadozu::Pyrel::Art
