#pragma once
#include "Engine/Render/Gradient.h"

namespace Halvex::Vadozu::Pyrel::Background {

/// Colours over a day: position 0 is midnight, 1 the next midnight.
struct GradientColors {
  Engine::Gradient top;
  Engine::Gradient middle;
  Engine::Gradient bottom;
  /// The tint of the scenery that darkens at night.
  Engine::Gradient monochrome;
};

}  // namespace Halvex::Vadozu::Pyrel::Background
