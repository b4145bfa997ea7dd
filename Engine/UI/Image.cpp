/*
 * Sizes an image to its sprite and works out the area it is drawn in. drawRect fits the aspect
 * first and cuts the fill second, so the fill amount is a share of the fitted area.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite_ || !(sprite_->pixelsPerUnit > 0.0f)) return;
  const Canvas* owner = canvas();
  const float reference = owner != nullptr ? owner->referencePixelsPerUnit() : 100.0f;
  // A sprite 200 wide at 50 pixels per unit, with a reference of 100, becomes 400 wide.
  const float scale = reference / sprite_->pixelsPerUnit;
  RectTransform& rt = rectTransform();
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(sprite_->size * scale);
}

Rect Image::drawRect() const {
  Rect r = rectTransform().rect();
  if (preserveAspect_ && type_ != Type::Sliced && sprite_ && sprite_->size.x > 0.0f && sprite_->size.y > 0.0f &&
      r.width > 0.0f && r.height > 0.0f) {
    const Vector2 pivot = rectTransform().pivot();
    const float spriteAspect = sprite_->size.x / sprite_->size.y;
    // A sprite twice as wide as high in a 100 by 100 rectangle gets height 50, and pivot 0.5
    // raises y by 25.
    if (spriteAspect > r.width / r.height) {
      const float height = r.width / spriteAspect;
      r.y += (r.height - height) * pivot.y;
      r.height = height;
    } else {
      const float width = r.height * spriteAspect;
      r.x += (r.width - width) * pivot.x;
      r.width = width;
    }
  }
  if (type_ == Type::Filled) {
    if (fillMethod_ == FillMethod::Horizontal) r.width *= fillAmount_;
    if (fillMethod_ == FillMethod::Vertical) r.height *= fillAmount_;
  }
  return r;
}

}  // namespace Engine
