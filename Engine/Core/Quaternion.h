#pragma once
// A rotation as a unit quaternion. Euler angles are in degrees and compose as the engine applies
// them: about z first, then x, then y.
#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
  }

  static Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0.0f, 1.0f, 0.0f}) * AngleAxis(degrees.x, {1.0f, 0.0f, 0.0f}) *
           AngleAxis(degrees.z, {0.0f, 0.0f, 1.0f});
  }

  /// The Euler angles of this rotation, each in [0, 360).
  Vector3 eulerAngles() const {
    const float r12 = 2.0f * (y * z - w * x);
    Vector3 e{};
    if (std::fabs(r12) < 0.9999995f) {
      e.x = std::asin(-r12);
      e.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      e.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
      // Looking straight up or down: the turn about z folds into the one about y.
      e.x = r12 < 0.0f ? kHalfPi : -kHalfPi;
      e.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      e.z = 0.0f;
    }
    return {Wrap(e.x / kDegToRad), Wrap(e.y / kDegToRad), Wrap(e.z / kDegToRad)};
  }

 private:
  static constexpr float kDegToRad = 0.017453292f;
  static constexpr float kHalfPi = 1.5707964f;
  static float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
  }
};

}  // namespace Engine
