/*
 * Paints shapes from signed distances: most shape methods hand Shape a bounding box and a function
 * giving a pixel centre's distance to the edge, negative inside, and Shape turns that into
 * coverage for Blend. Blend composites over the pixel already in the image, so the order of calls
 * decides what lies on top. VerticalGradient blends whole pixels without smoothing, while Fill and
 * FadeRect write pixels directly. Loops are clipped to the image, so shapes may reach past its
 * borders.
 */
#include "Engine/Render/ArtCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Folds the point into one quadrant and measures from the centre of the corner's circle. For a 10
// x 10 box at the origin with radius 2, the centre gives -3 - 2 = -5 and the corner point (10, 10)
// gives 2.83 - 2 = 0.83, just outside the rounding.
float RoundRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
  // At most half the shorter side: a 20 x 10 box with radius 50 uses 5 and gets semicircular ends.
  radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  const float cx = x + w * 0.5f, cy = y + h * 0.5f;
  const float qx = std::fabs(px - cx) - (w * 0.5f - radius);
  const float qy = std::fabs(py - cy) - (h * 0.5f - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(float px, float py, ArtPoint a, ArtPoint b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length2 = dx * dx + dy * dy;
  // The share of the way from a to b nearest the point. Clamping it gives strokes their round
  // ends, and a segment without length becomes a dot around a.
  const float t = length2 > 0.0f ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - (a.x + dx * t), py - (a.y + dy * t));
}

}  // namespace

// Source-over for straight alpha. The colour sum is divided by the resulting alpha because stored
// colours are not premultiplied: half-transparent red on an empty pixel stays full red with alpha
// 0.5, and is not darkened by the black beneath.
void ArtCanvas::Blend(int x, int y, Color color, float coverage) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f) * std::clamp(coverage, 0.0f, 1.0f);
  if (alpha <= 0.0f) return;
  const auto under = image_.Pixel(x, y);
  const float ua = under[3] / 255.0f;
  const float out = alpha + ua * (1.0f - alpha);
  if (out <= 0.0f) return;
  const auto mix = [&](float src, std::uint8_t dst) { return (src * alpha + dst / 255.0f * ua * (1.0f - alpha)) / out; };
  image_.SetPixel(x, y, {Byte(mix(color.r, under[0])), Byte(mix(color.g, under[1])), Byte(mix(color.b, under[2])), Byte(out)});
}

void ArtCanvas::Shape(float x0, float y0, float x1, float y1, Color color,
                      const std::function<float(float, float)>& distance) {
  // The box grows by a pixel on each side because smoothing reaches half a pixel beyond the edge.
  const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int right = std::min(width(), static_cast<int>(std::ceil(x1)) + 1);
  const int bottom = std::min(height(), static_cast<int>(std::ceil(y1)) + 1);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // A centre on the edge gets coverage 0.5, one half a pixel inside gets 1, and one half a
      // pixel outside gets none. Deeper points exceed 1 and are clamped in Blend.
      if (d < 0.5f) Blend(x, y, color, 0.5f - d);
    }
  }
}

// Replaces pixels, alpha included, so a transparent colour clears the canvas.
void ArtCanvas::Fill(Color color) {
  const std::array<std::uint8_t, 4> value{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) image_.SetPixel(x, y, value);
  }
}

void ArtCanvas::Rect(float x, float y, float w, float h, Color color) { RoundRect(x, y, w, h, 0.0f, color); }

void ArtCanvas::RoundRect(float x, float y, float w, float h, float radius, Color color) {
  // Written as a negated comparison so that NaN sizes are turned away too.
  if (!(w > 0.0f) || !(h > 0.0f)) return;
  Shape(x, y, x + w, y + h, color, [=](float px, float py) { return RoundRectDistance(px, py, x, y, w, h, radius); });
}

void ArtCanvas::RoundRectOutline(float x, float y, float w, float h, float radius, float thickness, Color color) {
  if (!(w > 0.0f) || !(h > 0.0f) || !(thickness > 0.0f)) return;
  Shape(x, y, x + w, y + h, color, [=](float px, float py) {
    const float d = RoundRectDistance(px, py, x, y, w, h, radius);
    // Keeps the band from the edge to `thickness` inside it. For thickness 3, d = -1 gives max(-1,
    // -2) = -1, painted, while d = -5 gives max(-5, 2) = 2, left open.
    return std::max(d, -d - thickness);
  });
}

void ArtCanvas::Ellipse(float cx, float cy, float rx, float ry, Color color) {
  if (!(rx > 0.0f) || !(ry > 0.0f)) return;
  Shape(cx - rx, cy - ry, cx + rx, cy + ry, color, [=](float px, float py) {
    // Scaled to the smaller radius, which keeps the edge near one pixel wide.
    const float nx = (px - cx) / rx, ny = (py - cy) / ry;
    // Exact for a circle and approximate otherwise: with radii 20 and 10, a point one pixel beyond
    // the right end gives 0.05 * 10 = 0.5.
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
  });
}

// The radius is the outer one; the band grows inward from it.
void ArtCanvas::Ring(float cx, float cy, float r, float thickness, Color color) {
  if (!(r > 0.0f) || !(thickness > 0.0f)) return;
  Shape(cx - r, cy - r, cx + r, cy + r, color, [=](float px, float py) {
    const float d = std::hypot(px - cx, py - cy) - r;
    return std::max(d, -d - thickness);
  });
}

void ArtCanvas::Triangle(ArtPoint a, ArtPoint b, ArtPoint c, Color color) {
  const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
  const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
  // Twice the signed area. Its sign gives the winding, so corners may come in either order, and
  // corners on one line paint nothing.
  const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (area == 0.0f) return;
  const float sign = area > 0.0f ? 1.0f : -1.0f;
  Shape(x0, y0, x1, y1, color, [=](float px, float py) {
    // Distance to the nearest edge line, negative inside.
    float d = -1e9f;
    const ArtPoint points[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
      const ArtPoint p = points[i], q = points[(i + 1) % 3];
      const float ex = q.x - p.x, ey = q.y - p.y;
      const float length = std::hypot(ex, ey);
      if (length <= 0.0f) continue;
      // The cross product over the edge length is the distance to that edge's line, and the
      // largest of the three wins. For corners (0,0), (10,0), (0,10), the point (2,3) gives -3,
      // -3.54 and -2, so d is -2.
      d = std::max(d, -sign * (ex * (py - p.y) - ey * (px - p.x)) / length);
    }
    return d;
  });
}

void ArtCanvas::Line(ArtPoint from, ArtPoint to, float thickness, Color color) {
  if (!(thickness > 0.0f)) return;
  const float r = thickness * 0.5f;
  Shape(std::min(from.x, to.x) - r, std::min(from.y, to.y) - r, std::max(from.x, to.x) + r, std::max(from.y, to.y) + r,
        color, [=](float px, float py) { return SegmentDistance(px, py, from, to) - r; });
}

void ArtCanvas::VerticalGradient(float x, float y, float w, float h, Color top, Color bottom) {
  if (!(w > 0.0f) || !(h > 0.0f)) return;
  const int left = std::max(0, static_cast<int>(std::floor(x)));
  const int right = std::min(width(), static_cast<int>(std::ceil(x + w)));
  const int first = std::max(0, static_cast<int>(std::floor(y)));
  const int last = std::min(height(), static_cast<int>(std::ceil(y + h)));
  for (int row = first; row < last; ++row) {
    // Sampled at row centres: a height of 4 from y = 0 uses 0.125, 0.375, 0.625 and 0.875, so
    // neither end colour appears unmixed.
    const Color color = Color::Lerp(top, bottom, (static_cast<float>(row) + 0.5f - y) / h);
    for (int column = left; column < right; ++column) Blend(column, row, color, 1.0f);
  }
}

// Colours stay as they are and only alpha shrinks. Calls multiply, so fading by 0.5 twice leaves
// about a quarter, and a pixel the box partly touches is faded in full.
void ArtCanvas::FadeRect(float x, float y, float w, float h, float alpha) {
  const int left = std::max(0, static_cast<int>(std::floor(x)));
  const int right = std::min(width(), static_cast<int>(std::ceil(x + w)));
  const int first = std::max(0, static_cast<int>(std::floor(y)));
  const int last = std::min(height(), static_cast<int>(std::ceil(y + h)));
  for (int row = first; row < last; ++row) {
    for (int column = left; column < right; ++column) {
      auto pixel = image_.Pixel(column, row);
      pixel[3] = Byte(pixel[3] / 255.0f * std::clamp(alpha, 0.0f, 1.0f));
      image_.SetPixel(column, row, pixel);
    }
  }
}

}  // namespace Engine
