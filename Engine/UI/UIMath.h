#pragma once
// Small vector helpers the interface layout needs beyond Engine/Core/Math.h.
#include <algorithm>
#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine {

struct UIMath {
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
  static float SqrMagnitude(Vector2 v) { return v.x * v.x + v.y * v.y; }
  static float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
  static void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
  static Vector2 XY(Vector3 v) { return {v.x, v.y}; }
  /// 0 when a and b are equal, so an empty range never divides by zero.
  static float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }
};

}  // namespace Engine
