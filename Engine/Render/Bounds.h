#pragma once
#include <algorithm>

#include "Engine/Core/Math.h"

namespace Engine {

/// An axis-aligned box in world or local units, by centre and half-size.
struct Bounds {
  Vector3 center;
  Vector3 halfSize;

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vector3 size() const { return halfSize * 2.0f; }
  Vector3 min() const { return center - halfSize; }
  Vector3 max() const { return center + halfSize; }

  /// Edges included.
  bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  /// Boxes that touch count as intersecting.
  bool Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
  }
  /// Grows the box to hold `p`.
  void Include(Vector3 p) {
    const Vector3 lo = min(), hi = max();
    *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine
