#include "Engine/Backend/SDL/SdlTextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Resources.h"

namespace Engine {

SdlTextureStore::~SdlTextureStore() { Release(); }

SDL_Texture* SdlTextureStore::Find(SDL_Renderer* renderer, std::string_view textureName) {
  if (textureName.empty() || renderer == nullptr) return nullptr;
  if (auto found = textures_.find(textureName); found != textures_.end()) return found->second;
  SDL_Texture* texture = nullptr;
  if (auto file = Resources::FindFile(std::string(textureName), {".png"})) {
    texture = IMG_LoadTexture(renderer, file->c_str());
    if (texture == nullptr) {
      Log::Warning("Texture '" + std::string(textureName) + "' could not be read: " + IMG_GetError());
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  textures_.emplace(std::string(textureName), texture);
  return texture;
}

void SdlTextureStore::Release() {
  for (auto& [name, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  textures_.clear();
}

}  // namespace Engine
