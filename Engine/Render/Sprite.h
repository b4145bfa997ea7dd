#pragma once
// A sprite is data: which texture to draw and how big, where its origin sits and which edges
// stay unscaled when it is stretched. Art is generated separately and found by texture name.
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"

namespace Engine {

/// Edges, in pixels, that keep their size when a sprite is drawn sliced.
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
  /// The key the sprite is registered and looked up by.
  std::string name;
  std::string textureName;
  /// Width and height in pixels.
  Vector2 size;
  float pixelsPerUnit = 100.0f;
  /// The sprite's origin as a share of its size: (0.5, 0.5) is the centre, (0, 0) the bottom-left.
  Vector2 pivot{0.5f, 0.5f};
  std::optional<SpriteBorder> border;

  /// Width and height in world units (zero while pixelsPerUnit is not positive).
  Vector2 WorldSize() const {
    if (!(pixelsPerUnit > 0.0f)) return {};
    return {size.x / pixelsPerUnit, size.y / pixelsPerUnit};
  }
  /// The area the sprite covers in its object's local units, around the object's origin.
  Rect LocalBounds() const {
    const Vector2 world = WorldSize();
    return {-pivot.x * world.x, -pivot.y * world.y, world.x, world.y};
  }
};

}  // namespace Engine
