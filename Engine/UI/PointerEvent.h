#pragma once
// One pointer as the event system hands it to handlers. Positions are screen pixels with the
// origin at the bottom-left.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

struct PointerEvent {
  int pointerId = 0;
  Vector2 position{};
  /// Movement since the previous sample of this pointer.
  Vector2 delta{};
  Vector2 pressPosition{};
  /// The topmost raycast target under the pointer at its latest sample.
  Ref<GameObject> currentHit;
  /// The raycast target hit at the press.
  Ref<GameObject> pressHit;
  /// The object that took the press (a down or click handler); let go when a drag begins elsewhere.
  Ref<GameObject> pressTarget;
  /// The drag handler found at the press.
  Ref<GameObject> dragTarget;
  bool dragging = false;
  /// Still a click: no drag has taken the press away.
  bool clickable = false;
  /// False lets a drag begin with the first movement (sliders clear it at the press).
  bool dragThresholdApplies = true;
};

}  // namespace Engine
