#pragma once
// Sprites by key for the whole process. Holders keep a shared pointer, so replacing or
// removing a key never pulls a sprite from under a renderer that shows it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Render/Sprite.h"

namespace Engine {

class SpriteRegistry {
 public:
  static SpriteRegistry& Instance();

  /// Registers `sprite` under its name, replacing an earlier sprite of that name. Throws
  /// std::invalid_argument for an empty name.
  std::shared_ptr<const Sprite> Register(Sprite sprite);
  /// The sprite of `key`, or null.
  std::shared_ptr<const Sprite> Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// False when nothing was registered under `key`.
  bool Remove(std::string_view key);
  void Clear() { sprites_.clear(); }
  std::size_t Count() const { return sprites_.size(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, std::shared_ptr<const Sprite>, KeyHash, std::equal_to<>> sprites_;
};

}  // namespace Engine
