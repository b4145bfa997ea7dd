#pragma once
#include <algorithm>

#include "Engine/Core/Math.h"

namespace Engine {

/// An axis-aligned rectangle from its minimum corner (x, y) and its size. A negative size is
/// kept as given; min and max always order the edges.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return std::min(x, x + width); }
  constexpr float xMax() const { return std::max(x, x + width); }
  constexpr float yMin() const { return std::min(y, y + height); }
  constexpr float yMax() const { return std::max(y, y + height); }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  /// Minimum edges inside, maximum edges outside, so rectangles that tile a plane never both
  /// claim a point on their shared edge.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  constexpr bool Contains(Vector3 p) const { return Contains(Vector2{p.x, p.y}); }
  /// True when the interiors share some area.
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  template <class V>
  void Reflect(V& v) {
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
  }
};

}  // namespace Engine
