#pragma once
// An interface image: a sprite (or a plain rectangle without one) tinted by a colour, drawn
// whole, sliced by the sprite's border, or filled in part.
#include <memory>

#include "Engine/Core/Rect.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  /// How a Filled image grows with fillAmount: from the left, from the bottom, or clockwise
  /// from the top around its centre.
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Image() = default;
  explicit Image(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);
  /// Draws the sprite at its own aspect, as large as fits the rectangle, placed by the pivot.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  /// Sizes the rectangle to the sprite's pixels at the canvas's reference pixels per unit; the
  /// anchors close up to anchorMin. Nothing without a sprite.
  void SetNativeSize();

  /// Where the sprite is drawn, in the rectangle's local units: the rectangle, narrowed to the
  /// sprite's aspect when preserveAspect is on (not for Sliced), and cut to the filled part for
  /// the Horizontal and Vertical fills (a Radial360 fill keeps the whole rectangle).
  Rect drawRect() const;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace Engine
