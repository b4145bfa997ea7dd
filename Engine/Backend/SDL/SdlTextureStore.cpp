/*
 * Maps texture names to SDL textures made on first request and owned here until Release. Find
 * tries its map, then the art library, then a PNG, and stores the outcome even when it is null, so
 * a failed name is not tried again before Release. Textures belong to the renderer that made them,
 * so one store serves one renderer between releases.
 */
#include "Engine/Backend/SDL/SdlTextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "Engine/Core/Log.h"
#include "Engine/Render/ArtLibrary.h"
#include "Engine/Storage/Resources.h"

namespace Engine {

namespace {

// Every renderer of the process shares one warning per name.
bool FirstMiss(std::string_view name) {
  static std::unordered_set<std::string> reported;
  // The insertion succeeds only for a name not seen before. Release does not touch this set, so a
  // new renderer does not repeat the warnings.
  return reported.emplace(name).second;
}

bool Opaque(const ArtImage& image) {
  // Alpha is the last of four bytes per pixel: indices 3, 7, 11 and so on.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] != 255) return false;
  }
  return true;
}

}  // namespace

SdlTextureStore::~SdlTextureStore() { Release(); }

SDL_Texture* SdlTextureStore::Upload(SDL_Renderer* renderer, const ArtImage& image) {
  if (renderer == nullptr || image.empty()) return nullptr;
  // The surface borrows the image's pixels, hence the cast and a pitch of width * 4 bytes (64
  // pixels: 256). The image must outlive the texture creation, which copies them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* SdlTextureStore::Placeholder(SDL_Renderer* renderer) {
  // A failed upload leaves the pointer null, so the next call tries again.
  if (placeholder_ == nullptr) {
    placeholder_ = Upload(renderer, ArtLibrary::Placeholder());
    // Kept sharp: a smoothed checker would read as a pink smear.
    if (placeholder_ != nullptr) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  }
  return placeholder_;
}

SDL_Texture* SdlTextureStore::Find(SDL_Renderer* renderer, std::string_view textureName) {
  if (textureName.empty() || renderer == nullptr) return nullptr;
  if (auto found = textures_.find(textureName); found != textures_.end()) {
    return found->second != nullptr ? found->second : Placeholder(renderer);
  }
  SDL_Texture* texture = nullptr;
  if (auto painted = ArtLibrary::Instance().Paint(textureName)) {
    texture = Upload(renderer, *painted);
    if (texture == nullptr) Log::Warning("Texture '" + std::string(textureName) + "' could not be made: " + SDL_GetError());
    // Only paintings are checked; a texture loaded from a PNG is reported as not opaque and keeps
    // being blended.
    if (texture != nullptr && Opaque(*painted)) opaque_.insert(texture);
  } else if (auto file = Resources::FindFile(std::string(textureName), {".png"})) {
    texture = IMG_LoadTexture(renderer, file->c_str());
    if (texture == nullptr) {
      Log::Warning("Texture '" + std::string(textureName) + "' could not be read: " + IMG_GetError());
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  } else {
    ++missing_;
    if (FirstMiss(textureName)) {
      Log::Warning("No art for the texture '" + std::string(textureName) + "'; it is drawn as a placeholder");
    }
  }
  textures_.emplace(std::string(textureName), texture);
  return texture != nullptr ? texture : Placeholder(renderer);
}

void SdlTextureStore::Release() {
  for (auto& [name, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  textures_.clear();
  // Cleared along with the textures, since a later texture could reuse a freed address and be
  // taken for opaque.
  opaque_.clear();
  if (placeholder_ != nullptr) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
  missing_ = 0;
}

}  // namespace Engine
