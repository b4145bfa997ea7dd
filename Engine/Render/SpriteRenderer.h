#pragma once
#include <memory>

#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// Draws one sprite at its object, tinted by a colour and optionally mirrored.
class SpriteRenderer final : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  /// Tint with alpha, multiplied into the sprite's pixels.
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  /// The sprite's area after the object's transform (a point at the object without a sprite).
  /// Flipping mirrors the sprite about its pivot.
  Bounds bounds() const override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace Engine
