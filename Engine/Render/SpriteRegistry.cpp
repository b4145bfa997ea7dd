/*
 * Maps names to shared, immutable sprites in one process-wide instance. Replacing or removing an
 * entry only drops the registry's own reference.
 */
#include "Engine/Render/SpriteRegistry.h"

#include <stdexcept>
#include <utility>

namespace Engine {

SpriteRegistry& SpriteRegistry::Instance() {
  static SpriteRegistry instance;
  return instance;
}

std::shared_ptr<const Sprite> SpriteRegistry::Register(Sprite sprite) {
  if (sprite.name.empty()) throw std::invalid_argument("A sprite needs a name to be registered");
  // Copied first because the sprite, name included, is moved from on the next line.
  std::string key = sprite.name;
  auto shared = std::make_shared<const Sprite>(std::move(sprite));
  sprites_.insert_or_assign(std::move(key), shared);
  return shared;
}

std::shared_ptr<const Sprite> SpriteRegistry::Find(std::string_view key) const {
  // The map's transparent hash and comparison allow lookup by string_view without building a
  // string.
  const auto it = sprites_.find(key);
  return it == sprites_.end() ? nullptr : it->second;
}

bool SpriteRegistry::Remove(std::string_view key) {
  const auto it = sprites_.find(key);
  if (it == sprites_.end()) return false;
  sprites_.erase(it);
  return true;
}

}  // namespace Engine
