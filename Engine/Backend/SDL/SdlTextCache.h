#pragma once
// Rendered text for one SDL renderer: a DejaVu Sans face per pixel size and a texture per piece
// of text and size, drawn white so that any colour tints it. Both caches are bounded; the entry
// unused for longest goes first. Lookups take a string view and do not allocate.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace Engine {

/// One rendered piece of text: a white texture of `width` x `height` pixels, or none.
struct SdlTextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

/// Vertical metrics of the face at one pixel size.
struct SdlFontMetrics {
  int ascent = 0;
  int lineSkip = 0;
};

class SdlTextCache {
 public:
  static constexpr std::size_t kMaxTextures = 256;
  static constexpr std::size_t kMaxFaces = 16;
  /// Sizes are clamped to this many pixels, so a runaway scale cannot ask for a giant glyph.
  static constexpr int kMaxPixelSize = 512;

  SdlTextCache();
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  /// False when no font could be opened (text then draws as nothing, with one warning).
  bool Available();
  /// The texture of `text` at `pixelSize` for `renderer`; an empty one for empty text or on failure.
  SdlTextTexture Get(SDL_Renderer* renderer, std::string_view text, int pixelSize);
  SdlFontMetrics Metrics(int pixelSize);
  /// Destroys every texture (their renderer is going away); faces stay.
  void ReleaseTextures();
  std::size_t TextureCount() const { return textures_.size(); }

  /// Called once per drawn frame; ages the entries for eviction.
  void NextFrame() { ++frame_; }

 private:
  struct Face {
    _TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
  };
  struct Entry {
    std::string text;
    int pixelSize = 0;
    SdlTextTexture value;
    std::uint64_t lastUsed = 0;
  };

  _TTF_Font* FaceFor(int pixelSize);
  static std::uint64_t Key(std::string_view text, int pixelSize);
  void EvictTexture();

  std::unordered_map<int, Face> faces_;
  std::unordered_map<std::uint64_t, Entry> textures_;
  std::string fontPath_;
  std::string scratch_;
  std::uint64_t frame_ = 0;
  bool ttfReady_ = false;
  bool warned_ = false;
};

}  // namespace Engine
