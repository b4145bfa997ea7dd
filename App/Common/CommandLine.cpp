/*
 * Reads display names from the environment and numbers from argument text, and hands the capture
 * to the engine, with no state of its own.
 */
#include "App/Common/CommandLine.h"

#include <cstdlib>
#include <iostream>

#include "Engine/Backend/SDL/OffscreenCapture.h"

namespace App {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::optional<std::int64_t> PositiveWholeNumber(const char* text) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  // Without digits `end` stays at `text`; leftover characters reject "12x", and the last test
  // rejects "0" and "-3".
  if (end == text || *end != '\0' || value <= 0) return std::nullopt;
  return value;
}

bool CaptureLastFrame(const std::string& path, int width, int height) {
  Engine::OffscreenCapture capture;
  const bool captured = capture.CaptureToPng(width, height, path);
  if (captured) std::cout << "captured " << path << std::endl;
  return captured;
}

}  // namespace App
