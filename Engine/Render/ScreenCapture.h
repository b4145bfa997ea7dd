#pragma once
// The current screen read back as a PNG, for code above the engine that shares or uploads a
// screenshot. The frame is drawn again off screen at the screen's size, as the window shows it.
#include <cstdint>
#include <vector>

namespace Engine {

class ScreenCapture {
 public:
  /// PNG bytes of the screen as it stands (Screen's width and height); empty, with a log error,
  /// when it cannot be drawn or encoded. Main thread only.
  static std::vector<std::uint8_t> CaptureScreenAsPng();
};

}  // namespace Engine
