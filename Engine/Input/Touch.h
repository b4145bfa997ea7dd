#pragma once
#include "Engine/Core/Math.h"
#include "Engine/Input/TouchPhase.h"

namespace Engine {

/// One finger on the screen as of the current frame. Positions are pixels with the origin at
/// the bottom-left of the screen.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  /// Movement since the previous frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  /// 1 for a single tap, 2 for a second quick tap at about the same place, and so on.
  int tapCount = 1;
};

}  // namespace Engine
