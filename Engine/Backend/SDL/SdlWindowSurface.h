#pragma once
// A window drawn by SDL's software renderer straight into the window's own pixels, which stay as
// they are between frames: a frame draws again only the parts that changed and hands only those
// to the display.
#include <vector>

#include "Engine/Backend/SDL/FrameDamage.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Engine {

class SdlWindowSurface {
 public:
  SdlWindowSurface() = default;
  ~SdlWindowSurface();
  SdlWindowSurface(const SdlWindowSurface&) = delete;
  SdlWindowSurface& operator=(const SdlWindowSurface&) = delete;

  /// Takes the window's pixels at its current size and a renderer drawing into them; after a
  /// resize call again (the old renderer and its textures are gone). False, with SDL's error
  /// set, when the window has no pixels of its own.
  bool Open(SDL_Window* window);
  void Close();
  SDL_Renderer* renderer() const { return renderer_; }

  /// Hands the display the parts of the window in `boxes` (target pixels), or all of it when
  /// the display may have lost what it showed.
  void Show(const std::vector<FrameDamage::Box>& boxes);
  /// The next Show hands over the whole window.
  void ShowWholeNext() { wholeNext_ = true; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool wholeNext_ = true;
  std::vector<SDL_Rect> rects_;
};

}  // namespace Engine
