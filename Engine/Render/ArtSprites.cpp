/*
 * Builds a sprite for a texture name on the first request and answers later requests from a cache
 * that lives as long as the process.
 */
#include "Engine/Render/ArtSprites.h"

#include <map>
#include <string>

namespace Engine {

std::shared_ptr<const Sprite> ArtSprites::Get(std::string_view textureName, int width, int height, float pixelsPerUnit,
                                              float border) {
  // The cache holds a reference of its own, so a sprite outlives its last outside user.
  static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> made;
  if (auto found = made.find(textureName); found != made.end()) return found->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(textureName);
  sprite->textureName = sprite->name;
  sprite->size = {static_cast<float>(width), static_cast<float>(height)};
  sprite->pixelsPerUnit = pixelsPerUnit;
  // Otherwise the border keeps Sprite's default.
  if (border > 0.0f) sprite->border = SpriteBorder{border, border, border, border};
  return made.emplace(sprite->name, sprite).first->second;
}

}  // namespace Engine
