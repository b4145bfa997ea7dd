#pragma once
// Shared sprites over texture art painted by code (see ArtLibrary): one per texture name for the
// whole process, made on first use. Main thread only.
#include <memory>
#include <string_view>

#include "Engine/Render/Sprite.h"

namespace Engine {

class ArtSprites {
 public:
  ArtSprites() = delete;

  /// The sprite of `textureName`, `width` x `height` pixels at `pixelsPerUnit`, sliced with
  /// `border` pixels on every side when it is above 0. A name asked for again gets the sprite
  /// made the first time, whatever the other arguments.
  static std::shared_ptr<const Sprite> Get(std::string_view textureName, int width, int height, float pixelsPerUnit,
                                           float border);
};

}  // namespace Engine
