#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/LocalBounds.h"

namespace Engine {

Bounds SpriteRenderer::bounds() const {
  if (sprite_ == nullptr) return {transform().position(), {}};
  Rect local = sprite_->LocalBounds();
  // Mirroring happens about the pivot, so the covered area mirrors about the origin.
  if (flipX_) local.x = -local.x - local.width;
  if (flipY_) local.y = -local.y - local.height;
  return LocalBounds::ToWorld(transform(), {local.x, local.y, 0.0f}, {local.x + local.width, local.y + local.height, 0.0f});
}

}  // namespace Engine
