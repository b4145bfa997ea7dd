/*
 * Turns text into SDL textures and keeps them for reuse. Get looks up a hash of text and size; on
 * a miss it takes a face from FaceFor, renders, uploads and stores the result. Both maps stamp
 * their entries from the one frame_ counter, so age is measured in frames and eviction relies on
 * NextFrame being called. The key holds no renderer, so ReleaseTextures has to run before a
 * different renderer is passed to Get.
 */
#include "Engine/Backend/SDL/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {
// Where Debian's fonts-dejavu-core puts the face; the others cover systems that lay fonts out
// differently.
constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
}  // namespace

SdlTextCache::SdlTextCache() {
  faces_.reserve(kMaxFaces + 1);
  textures_.reserve(kMaxTextures + 1);
  scratch_.reserve(256);
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) return;
  for (const char* candidate : kFontCandidates) {
    std::error_code ignored;
    // The error_code overload reports an unreadable path as absent instead of throwing out of the
    // constructor.
    if (std::filesystem::exists(candidate, ignored)) {
      fontPath_ = candidate;
      break;
    }
  }
}

SdlTextCache::~SdlTextCache() {
  // Faces must be closed while the font library still runs, so TTF_Quit comes last, and only if
  // TTF_Init succeeded.
  ReleaseTextures();
  for (auto& [size, face] : faces_) TTF_CloseFont(face.font);
  faces_.clear();
  if (ttfReady_) TTF_Quit();
}

bool SdlTextCache::Available() {
  if (ttfReady_ && !fontPath_.empty()) return true;
  // The flag is shared with the open failure in FaceFor, so one cache logs at most one warning of
  // either kind.
  if (!warned_) {
    warned_ = true;
    Log::Warning(ttfReady_ ? "Text is not drawn: the DejaVu Sans font was not found"
                           : std::string("Text is not drawn: the font library did not start: ") + TTF_GetError());
  }
  return false;
}

_TTF_Font* SdlTextCache::FaceFor(int pixelSize) {
  if (!Available()) return nullptr;
  // A size of 0 becomes 1 and 600 becomes 512, so out-of-range requests share the face of the
  // nearest limit.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  if (auto found = faces_.find(pixelSize); found != faces_.end()) {
    found->second.lastUsed = frame_;
    return found->second.font;
  }
  if (faces_.size() >= kMaxFaces) {
    // A face may still back a cached texture, but the texture holds its own pixels.
    auto oldest = std::min_element(faces_.begin(), faces_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    TTF_CloseFont(oldest->second.font);
    faces_.erase(oldest);
  }
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  if (font == nullptr) {
    if (!warned_) {
      warned_ = true;
      Log::Warning(std::string("Text is not drawn: the font did not open: ") + TTF_GetError());
    }
    return nullptr;
  }
  faces_[pixelSize] = Face{font, frame_};
  return font;
}

SdlFontMetrics SdlTextCache::Metrics(int pixelSize) {
  TTF_Font* font = FaceFor(pixelSize);
  if (font == nullptr) return {};
  return {TTF_FontAscent(font), TTF_FontLineSkip(font)};
}

// The multiplier is odd, so different sizes give different products modulo 2^64: one text at two
// sizes never shares a key. Different texts still can, which is why Get compares the stored text
// and size as well.
std::uint64_t SdlTextCache::Key(std::string_view text, int pixelSize) {
  const std::uint64_t h = std::hash<std::string_view>{}(text);
  return h ^ (static_cast<std::uint64_t>(pixelSize) * 0x9E3779B97F4A7C15ull);
}

SdlTextTexture SdlTextCache::Get(SDL_Renderer* renderer, std::string_view text, int pixelSize) {
  if (text.empty() || renderer == nullptr) return {};
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::uint64_t key = Key(text, pixelSize);
  auto found = textures_.find(key);
  if (found != textures_.end() && found->second.pixelSize == pixelSize && found->second.text == text) {
    found->second.lastUsed = frame_;
    return found->second.value;
  }
  TTF_Font* font = FaceFor(pixelSize);
  if (font == nullptr) return {};
  // TTF needs a terminated string and a view need not be one; the reused buffer saves an
  // allocation per render.
  scratch_.assign(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) return {};
  // The texture gets its own copy of the pixels, so the surface can go, but its width and height
  // must be read first.
  SdlTextTexture value{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (value.texture == nullptr) return {};
  SDL_SetTextureBlendMode(value.texture, SDL_BLENDMODE_BLEND);
  // The iterator from the lookup is still valid here, because FaceFor changes only faces_.
  if (found != textures_.end()) {
    // A hash collision: the newer text takes the slot.
    SDL_DestroyTexture(found->second.value.texture);
    found->second = Entry{std::string(text), pixelSize, value, frame_};
    return value;
  }
  if (textures_.size() >= kMaxTextures) EvictTexture();
  textures_.emplace(key, Entry{std::string(text), pixelSize, value, frame_});
  return value;
}

void SdlTextCache::EvictTexture() {
  auto oldest = std::min_element(textures_.begin(), textures_.end(),
                                 [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
  // Textures of the frame being drawn are still to be drawn: the cache grows for this frame instead.
  if (oldest == textures_.end() || oldest->second.lastUsed == frame_) return;
  SDL_DestroyTexture(oldest->second.value.texture);
  textures_.erase(oldest);
}

void SdlTextCache::ReleaseTextures() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.value.texture);
  textures_.clear();
}

}  // namespace Engine
