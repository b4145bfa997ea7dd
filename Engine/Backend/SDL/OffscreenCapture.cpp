/*
 * Takes a picture of the scene without a window. Capture draws into a memory surface through a
 * software renderer and copies the pixels out, EncodePng turns them into PNG bytes in memory, and
 * CaptureToPng chains the two and writes the file. A stage that fails logs the reason and hands
 * back an empty result, which the next one checks for. The scene drawer lives as long as the
 * object, but its textures last for one capture only.
 */
#include "Engine/Backend/SDL/OffscreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/SdlSceneDrawer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"

namespace Engine {

namespace {
/// Largest side accepted, so a typo cannot ask for gigabytes.
constexpr int kMaxSide = 8192;

// Lets the smart pointer free the surface on every return path.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Writes `bytes` to `path` and reports whether every byte reached it: a full device fails at the
// write, the flush or the close, and each of them is checked.
bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes, std::string& reason) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    reason = std::strerror(errno);
    return false;
  }
  // The flush is tried only after a full write, so errno still belongs to the first step that
  // failed.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  // Saved at once because fclose may overwrite errno. The close runs in either case, and its own
  // error is reported only when the write and flush succeeded.
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) reason = std::strerror(written ? errno : error);
  return written && closed;
}

// An SDL stream that collects what is written to it, so the image is encoded whole before any
// byte goes to the file.
SDL_RWops* MemorySink(std::vector<unsigned char>& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  // The stream keeps only the vector's address, so the vector has to outlive it.
  stream->hidden.unknown.data1 = &bytes;
  // Size and seek answer -1, for unknown and unsupported: the sink can only be appended to.
  stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* sink = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
    const auto* from = static_cast<const unsigned char*>(data);
    sink->insert(sink->end(), from, from + size * count);
    // SDL expects the number of items here, not of bytes; a smaller number would read as a failed
    // write.
    return count;
  };
  // Frees the stream alone; the collected bytes stay with the caller.
  stream->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

// Screen's size for the duration of a capture.
class ScreenSizeScope {
 public:
  // The old size is saved in the initialiser list, before the body replaces it.
  ScreenSizeScope(int width, int height) : width_(Screen::Width()), height_(Screen::Height()) {
    Screen::SetSize(width, height);
  }
  ~ScreenSizeScope() { Screen::SetSize(width_, height_); }
  ScreenSizeScope(const ScreenSizeScope&) = delete;
  ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;

 private:
  int width_;
  int height_;
};
}  // namespace

OffscreenCapture::OffscreenCapture() : drawer_(std::make_unique<SdlSceneDrawer>()) {}

// Defined here, where SdlSceneDrawer is a complete type, as deleting it through the unique_ptr
// requires.
OffscreenCapture::~OffscreenCapture() = default;

CapturedImage OffscreenCapture::Capture(int width, int height) {
  CapturedImage image;
  // At the largest size, 8192 x 8192 at 4 bytes a pixel, the surface alone takes 256 MiB.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Error("Capture size " + std::to_string(width) + "x" + std::to_string(height) + " is not drawable");
    return image;
  }
  // RGBA32 means the bytes R, G, B, A in memory order on any platform, so rows can be copied out
  // unconverted.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    Log::Error(std::string("Capture surface could not be made: ") + SDL_GetError());
    return image;
  }
  {
    // The renderer draws into the surface and must go before it. This inner block ends its life,
    // and puts Screen's size back, before the pixels are read.
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
      Log::Error(std::string("Capture renderer could not be made: ") + SDL_GetError());
      return image;
    }
    ScreenSizeScope screen(width, height);
    drawer_->Draw(renderer.get(), width, height);
    // SDL may batch draw calls; the flush makes sure they have reached the surface, which is read
    // directly below.
    SDL_RenderFlush(renderer.get());
    // Textures die with this renderer; the next capture makes its own.
    drawer_->Release();
  }
  // Set only after the drawing is done, so the early returns above give back a default image.
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // Surface rows may be padded to a wider pitch, while the image packs them tightly: at width 3
    // a row is 12 bytes and row 2 starts at byte 24. One copy of the whole block would skew the
    // picture.
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row,
                pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch), row);
  }
  if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
  return image;
}

std::vector<std::uint8_t> OffscreenCapture::EncodePng(const CapturedImage& image) {
  std::vector<unsigned char> png;
  if (image.empty()) return png;
  // SDL only reads the pixels through this surface; the image stays const.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
  // The sink is closed, and so freed, by the save call below, whose last argument of 1 hands it
  // over whether or not the save succeeds.
  SDL_RWops* sink = surface ? MemorySink(png) : nullptr;
  if (!surface || sink == nullptr) {
    Log::Error(std::string("Capture could not be encoded: ") + SDL_GetError());
    png.clear();
  } else if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0) {
    Log::Error(std::string("Capture could not be encoded: ") + IMG_GetError());
    // Drops a partly encoded image, since callers take an empty result as failure.
    png.clear();
  }
  return png;
}

bool OffscreenCapture::CaptureToPng(int width, int height, const std::string& path, CapturedImage* image) {
  CapturedImage captured = Capture(width, height);
  if (captured.empty()) return false;
  const std::vector<unsigned char> png = EncodePng(captured);
  bool written = false;
  std::string reason;
  if (png.empty()) {
    // EncodePng said why.
  } else if (!WriteWhole(path, png, reason)) {
    Log::Error("Capture could not be written to " + path + ": " + reason);
  } else {
    written = true;
  }
  // Moved out last because the encoder needs the pixels. The caller gets the image even when
  // encoding or writing failed, but a failed capture returns earlier and leaves the target
  // untouched.
  if (image != nullptr) *image = std::move(captured);
  return written;
}

}  // namespace Engine
