#include "Game/Art/FigureArt.h"

namespace Halvex::Vadozu::Pyrel::Art {

void FigureArt::Register() {}

void FigureArt::Provide() {}

}  // namespace Halvex::Vadozu::Pyrel::Art
