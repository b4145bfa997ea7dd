#pragma once
// Sprite art for one SDL renderer, by texture name: the PNG of that name among the resources,
// loaded on first use. A name without a file is remembered as such, so it is looked up once.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class SdlTextureStore {
 public:
  SdlTextureStore() = default;
  ~SdlTextureStore();
  SdlTextureStore(const SdlTextureStore&) = delete;
  SdlTextureStore& operator=(const SdlTextureStore&) = delete;

  /// The texture of `textureName`, or null when the name is empty or no readable PNG holds it.
  SDL_Texture* Find(SDL_Renderer* renderer, std::string_view textureName);
  /// Destroys every texture (their renderer is going away).
  void Release();
  std::size_t Count() const { return textures_.size(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, SDL_Texture*, KeyHash, std::equal_to<>> textures_;
};

}  // namespace Engine
