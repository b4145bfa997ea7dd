#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

/// An RGBA image with 8 bits a channel, rows from the top as in an image file.
struct CapturedImage {
  int width = 0;
  int height = 0;
  /// width * height * 4 bytes: red, green, blue, alpha.
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  /// The pixel at column `x` and row `y` counted from the top; transparent black outside.
  std::array<std::uint8_t, 4> Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
  }
  /// The pixel under a screen point (pixels from the bottom-left, as the engine counts them).
  std::array<std::uint8_t, 4> PixelAtScreen(float x, float y) const {
    return Pixel(static_cast<int>(x), height - 1 - static_cast<int>(y));
  }
};

}  // namespace Engine
