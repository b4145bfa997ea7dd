#pragma once
// The game paints its art on the engine's canvas, under the names its painters were written with.
#include "Engine/Render/ArtCanvas.h"

namespace Halvex::Vadozu::Pyrel::Art {

using ArtCanvas = Engine::ArtCanvas;
using Point = Engine::ArtPoint;

}  // namespace Halvex::Vadozu::Pyrel::Art
