#include "Engine/Backend/SDL/OffscreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "Engine/Backend/SDL/SdlSceneDrawer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"

namespace Engine {

namespace {
/// Largest side accepted, so a typo cannot ask for gigabytes.
constexpr int kMaxSide = 8192;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Screen's size for the duration of a capture.
class ScreenSizeScope {
 public:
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

OffscreenCapture::~OffscreenCapture() = default;

CapturedImage OffscreenCapture::Capture(int width, int height) {
  CapturedImage image;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Error("Capture size " + std::to_string(width) + "x" + std::to_string(height) + " is not drawable");
    return image;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    Log::Error(std::string("Capture surface could not be made: ") + SDL_GetError());
    return image;
  }
  {
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
      Log::Error(std::string("Capture renderer could not be made: ") + SDL_GetError());
      return image;
    }
    ScreenSizeScope screen(width, height);
    drawer_->Draw(renderer.get(), width, height);
    SDL_RenderFlush(renderer.get());
    // Textures die with this renderer; the next capture makes its own.
    drawer_->Release();
  }
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row,
                pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch), row);
  }
  if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
  return image;
}

bool OffscreenCapture::CaptureToPng(int width, int height, const std::string& path, CapturedImage* image) {
  CapturedImage captured = Capture(width, height);
  if (captured.empty()) return false;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(captured.rgba.data(), captured.width, captured.height, 32,
                                                        captured.width * 4, SDL_PIXELFORMAT_RGBA32));
  bool written = false;
  if (!surface) {
    Log::Error(std::string("Capture could not be encoded: ") + SDL_GetError());
  } else if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Log::Error("Capture could not be written to " + path + ": " + IMG_GetError());
  } else {
    written = true;
  }
  surface.reset();
  if (image != nullptr) *image = std::move(captured);
  return written;
}

}  // namespace Engine
