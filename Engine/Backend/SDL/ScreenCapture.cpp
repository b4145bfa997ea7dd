// Defined with the SDL back end: drawing off screen and encoding need SDL, which the header's
// users never see.
#include "Engine/Render/ScreenCapture.h"

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/Screen.h"

namespace Engine {

std::vector<std::uint8_t> ScreenCapture::CaptureScreenAsPng() {
  OffscreenCapture capture;
  const CapturedImage image = capture.Capture(Screen::Width(), Screen::Height());
  if (image.empty()) return {};
  return OffscreenCapture::EncodePng(image);
}

}  // namespace Engine
