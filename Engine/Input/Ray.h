#pragma once
#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine {

/// A half-line in world space. Cameras make one through a screen point; the physics casts take
/// any length of direction and measure distances in world units.
struct Ray {
  Vector3 origin;
  Vector3 direction{0.0f, 0.0f, 1.0f};

  /// The point `distance` world units along the ray (a zero direction stays at the origin).
  Vector3 GetPoint(float distance) const {
    const float length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (length == 0.0f) return origin;
    return origin + direction * (distance / length);
  }
};

}  // namespace Engine
