#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// An image as 8-bit RGBA (texture art, a captured frame) with straight alpha, rows from the top as in an image file.
struct ArtImage {
  int width = 0;
  int height = 0;
  /// width * height * 4 bytes: red, green, blue, alpha.
  std::vector<std::uint8_t> rgba;

  ArtImage() = default;
  /// A transparent image; sizes below one give an empty image.
  ArtImage(int w, int h)
      : width(w > 0 && h > 0 ? w : 0),
        height(w > 0 && h > 0 ? h : 0),
        rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0 || rgba.size() != ByteCount(); }
  std::size_t ByteCount() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
  /// The pixel at column `x` and row `y` from the top; transparent black outside.
  std::array<std::uint8_t, 4> Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t at = Offset(x, y);
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
  }
  /// The pixel under a screen point (pixels from the bottom-left, as the engine counts them).
  std::array<std::uint8_t, 4> PixelAtScreen(float x, float y) const {
    return Pixel(static_cast<int>(x), height - 1 - static_cast<int>(y));
  }
  /// Writes one pixel; outside the image nothing happens.
  void SetPixel(int x, int y, std::array<std::uint8_t, 4> value) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t at = Offset(x, y);
    for (std::size_t c = 0; c < 4; ++c) rgba[at + c] = value[c];
  }

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

}  // namespace Engine
