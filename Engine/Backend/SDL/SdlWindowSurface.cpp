#include "Engine/Backend/SDL/SdlWindowSurface.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

SdlWindowSurface::~SdlWindowSurface() { Close(); }

bool SdlWindowSurface::Open(SDL_Window* window) {
  Close();
  // The window's own pixels, not a texture of an accelerated renderer standing in for them:
  // where that renderer rasterises on the processor it would redraw and send the whole window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface);
  if (renderer_ == nullptr) return false;
  window_ = window;
  surface_ = surface;
  wholeNext_ = true;
  rects_.reserve(FrameDamage::kMaxBoxes);
  return true;
}

void SdlWindowSurface::Close() {
  // The surface belongs to the window.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
}

void SdlWindowSurface::Show(const std::vector<FrameDamage::Box>& boxes) {
  if (window_ == nullptr) return;
  if (wholeNext_) {
    wholeNext_ = false;
    SDL_UpdateWindowSurface(window_);
    return;
  }
  rects_.clear();
  for (const FrameDamage::Box& box : boxes) {
    // Boxes may reach past the edges; the display takes only pixels of the window.
    const int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
    const int x1 = std::min(box.x1, surface_->w), y1 = std::min(box.y1, surface_->h);
    if (x1 > x0 && y1 > y0) rects_.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  }
  if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

}  // namespace Engine
