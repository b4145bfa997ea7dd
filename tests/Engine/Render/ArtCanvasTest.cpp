/*
 * Paints single shapes onto small canvases and compares chosen pixels with the colour they should
 * have. Shapes are checked at one pixel inside and one outside, blending by its exact result, and
 * gradients by the order and range of their rows. Colours go in as floats from 0 to 1 and are read
 * back as four bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "Engine/Render/ArtCanvas.h"

namespace {

using Engine::ArtCanvas;
using Point = Engine::ArtPoint;
using Pixel = std::array<std::uint8_t, 4>;

// The tolerance absorbs rounding: half of 255 is 127.5, which may be stored as 127 or 128.
bool Near(Pixel a, Pixel b, int tolerance = 2) {
  for (int i = 0; i < 4; ++i) {
    if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > tolerance) return false;
  }
  return true;
}

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kNone{0, 0, 0, 0};

TEST(ArtCanvasTest, ShapesCoverTheirInsideOnlyWhicheverWayTheyAreGiven) {
  struct Case {
    const char* what;
    void (*paint)(ArtCanvas&);
    int insideX, insideY, outsideX, outsideY;
  };
  // Outside points are picked close to the shape or in its hole. Pixel (7, 7) lies in the circle's
  // bounding box but about 12 from its centre, beyond the radius of 10.
  const Case cases[] = {
      // A radius of 8 leaves the very corner pixel of the box empty.
      {"round rect", [](ArtCanvas& c) { c.RoundRect(4, 4, 24, 24, 8, {1, 0, 0, 1}); }, 16, 16, 4, 4},
      {"circle", [](ArtCanvas& c) { c.Circle(16, 16, 10, {1, 0, 0, 1}); }, 16, 16, 7, 7},
      {"ring hole", [](ArtCanvas& c) { c.Ring(16, 16, 12, 3, {1, 0, 0, 1}); }, 16, 5, 16, 16},
      {"triangle clockwise", [](ArtCanvas& c) { c.Triangle({2, 30}, {16, 2}, {30, 30}, {1, 0, 0, 1}); }, 16, 24, 3, 3},
      {"triangle anticlockwise", [](ArtCanvas& c) { c.Triangle({2, 30}, {30, 30}, {16, 2}, {1, 0, 0, 1}); }, 16, 24, 3, 3},
      {"line", [](ArtCanvas& c) { c.Line({4, 16}, {28, 16}, 4, {1, 0, 0, 1}); }, 16, 16, 16, 22},
      {"outline hole", [](ArtCanvas& c) { c.RoundRectOutline(2, 2, 28, 28, 4, 3, {1, 0, 0, 1}); }, 3, 16, 16, 16},
  };
  for (const Case& c : cases) {
    ArtCanvas canvas(32, 32);
    c.paint(canvas);
    EXPECT_TRUE(Near(canvas.image().Pixel(c.insideX, c.insideY), kRed)) << c.what;
    EXPECT_TRUE(Near(canvas.image().Pixel(c.outsideX, c.outsideY), kNone)) << c.what;
  }
}

TEST(ArtCanvasTest, HalfAlphaBlendsOverWhatIsPaintedAndBuildsAlphaOnClear) {
  ArtCanvas canvas(2, 1);
  canvas.Rect(0, 0, 1, 1, {0, 0, 1, 1});
  canvas.Rect(0, 0, 2, 1, {1, 0, 0, 0.5f});
  // Over opaque blue: half red, half blue, opaque. Over nothing: red at half alpha.
  EXPECT_TRUE(Near(canvas.image().Pixel(0, 0), {128, 0, 128, 255}));
  EXPECT_TRUE(Near(canvas.image().Pixel(1, 0), {255, 0, 0, 128}));
  // Fading scales the alpha alone: 255 becomes about 128 while the colour stays as it was.
  canvas.FadeRect(0, 0, 2, 1, 0.5f);
  EXPECT_TRUE(Near(canvas.image().Pixel(0, 0), {128, 0, 128, 128}));
}

TEST(ArtCanvasTest, AGradientRunsFromTopToBottomAndShapesOffTheEdgeAreClipped) {
  ArtCanvas canvas(4, 10);
  canvas.VerticalGradient(0, 0, 4, 10, {1, 1, 1, 1}, {0, 0, 0, 1});
  // The limits leave room for sampling at row centres, where ten rows give about 242 at the top
  // and 13 at the bottom.
  EXPECT_GT(canvas.image().Pixel(1, 0)[0], 240);
  EXPECT_LT(canvas.image().Pixel(1, 9)[0], 15);
  EXPECT_GT(canvas.image().Pixel(1, 3)[0], canvas.image().Pixel(1, 6)[0]);
  // The circle's box runs from -110 to 10 on both axes, so walking it without clipping would index
  // negative rows and columns.
  canvas.Circle(-50, -50, 60, {0, 1, 0, 1});  // mostly outside; must not write out of bounds
  EXPECT_EQ(canvas.image().rgba.size(), 4u * 10u * 4u);
}

}  // namespace
