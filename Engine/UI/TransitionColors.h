#pragma once
#include "Engine/Core/Color.h"

namespace Engine {

/// The tints a widget's target graphic takes in each of its states.
struct TransitionColors {
  Color normal = Color::White();
  Color pressed{0.784f, 0.784f, 0.784f, 1.0f};
  Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
  friend bool operator==(const TransitionColors&, const TransitionColors&) = default;
};

}  // namespace Engine
