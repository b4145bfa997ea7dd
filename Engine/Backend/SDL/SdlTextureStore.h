#pragma once
// Sprite art for one SDL renderer, by texture name: the painting of that name in the art
// library, else the PNG of that name among the resources, made on first use. A name with
// neither is logged once and drawn as the placeholder checker from then on.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct ArtImage;

class SdlTextureStore {
 public:
  SdlTextureStore() = default;
  ~SdlTextureStore();
  SdlTextureStore(const SdlTextureStore&) = delete;
  SdlTextureStore& operator=(const SdlTextureStore&) = delete;

  /// The texture of `textureName`; the placeholder when the name has no art; null when the
  /// name is empty (the sprite is drawn as a flat tint).
  SDL_Texture* Find(SDL_Renderer* renderer, std::string_view textureName);
  /// Destroys every texture (their renderer is going away).
  void Release();
  std::size_t Count() const { return textures_.size(); }
  /// Names asked for that had no art, each counted once.
  std::size_t MissingCount() const { return missing_; }
  /// Every pixel of the texture is fully opaque, so drawing it unfaded needs no blending.
  bool IsOpaque(const SDL_Texture* texture) const { return opaque_.contains(texture); }

  /// A texture of `image`, blending, for `renderer`; null when SDL refuses.
  static SDL_Texture* Upload(SDL_Renderer* renderer, const ArtImage& image);

 private:
  SDL_Texture* Placeholder(SDL_Renderer* renderer);

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  /// Null for a name drawn as the placeholder.
  std::unordered_map<std::string, SDL_Texture*, KeyHash, std::equal_to<>> textures_;
  SDL_Texture* placeholder_ = nullptr;
  std::unordered_set<const SDL_Texture*> opaque_;
  std::size_t missing_ = 0;
};

}  // namespace Engine
