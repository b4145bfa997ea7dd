#pragma once
// Draws the current scene into an image instead of a window, exactly as the SDL window would
// draw it at that size, with no display at all (SDL's software renderer on a memory surface).
// For screenshots and for tests that look at pixels. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/CapturedImage.h"

namespace Engine {

class SdlSceneDrawer;

class OffscreenCapture {
 public:
  OffscreenCapture();
  ~OffscreenCapture();
  OffscreenCapture(const OffscreenCapture&) = delete;
  OffscreenCapture& operator=(const OffscreenCapture&) = delete;

  /// The scene laid out for a `width` x `height` screen and drawn at that size. Screen's size
  /// is that size while drawing and is put back afterwards. An empty image, with a log error,
  /// for a size that is not positive or when SDL cannot draw.
  CapturedImage Capture(int width, int height);
  /// Captures and writes a PNG file at `path`; false, with a log error, when either step fails.
  /// The pixels go to `image` when it is given.
  bool CaptureToPng(int width, int height, const std::string& path, CapturedImage* image = nullptr);
  /// The image as PNG bytes; empty, with a log error, for an empty image or when encoding fails.
  static std::vector<std::uint8_t> EncodePng(const CapturedImage& image);

 private:
  std::unique_ptr<SdlSceneDrawer> drawer_;
};

}  // namespace Engine
