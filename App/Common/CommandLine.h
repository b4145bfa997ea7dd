#pragma once
// What the executables share on their command line: the display check, whole-number
// arguments, and the capture of the last frame into a PNG.
#include <cstdint>
#include <optional>
#include <string>

namespace App {

/// True when an X11 or Wayland display is named, so a window can be opened.
bool HasDisplay();
/// `text` as a whole number above 0, or none when it is anything else.
std::optional<std::int64_t> PositiveWholeNumber(const char* text);
/// Draws the current frame at `width` x `height` into the PNG at `path`; says so on standard
/// output. False, with the capture's error logged, when it fails.
bool CaptureLastFrame(const std::string& path, int width, int height);

}  // namespace App
