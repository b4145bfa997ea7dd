#pragma once
// Clips everything under its object, drawing and pointer hits alike, to its object's
// rectangle. The masking object's own graphic is not clipped by it.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"

namespace Engine {

class RectTransform;

class RectMask final : public Behaviour {
 public:
  RectTransform& rectTransform() const;
  /// Whether a world point of its canvas falls inside the mask.
  bool Contains(Vector3 world) const;
  /// The axis-aligned box the mask covers in its canvas's world units.
  Rect worldClipRect() const;
};

}  // namespace Engine
