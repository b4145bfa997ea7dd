/*
 * Collects shapes in a list and paints them as one silhouette when Flush is called. The shape
 * methods only append a kind, a colour and the numbers that kind needs; nothing reaches the canvas
 * until Flush draws the outlines in one pass and the fills in a second. Paint draws a single
 * shape, widened by a given amount, and serves both passes. List order is painting order, so later
 * fills cover earlier ones.
 */
#include "Game/Art/FigurePaint.h"

#include <algorithm>

#include "Game/Art/Palette.h"

namespace Halvex::Vadozu::Pyrel::Art {

FigurePaint::FigurePaint(ArtCanvas& canvas, float outline) : canvas_(canvas), outline_(outline) {}

void FigurePaint::Ellipse(float cx, float cy, float rx, float ry, Engine::Color color) {
  shapes_.push_back({Kind::Ellipse, {cx, cy, rx, ry, 0, 0, 0}, color});
}

void FigurePaint::RoundRect(float x, float y, float w, float h, float radius, Engine::Color color) {
  shapes_.push_back({Kind::RoundRect, {x, y, w, h, radius, 0, 0}, color});
}

void FigurePaint::Line(Point from, Point to, float thickness, Engine::Color color) {
  shapes_.push_back({Kind::Line, {from.x, from.y, to.x, to.y, thickness, 0, 0}, color});
}

void FigurePaint::Triangle(Point a, Point b, Point c, Engine::Color color) {
  shapes_.push_back({Kind::Triangle, {a.x, a.y, b.x, b.y, c.x, c.y, 0}, color});
}

void FigurePaint::Paint(const Shape& s, float grow, Engine::Color color) {
  const float* v = s.v;
  switch (s.kind) {
    case Kind::Ellipse:
      canvas_.Ellipse(v[0], v[1], v[2] + grow, v[3] + grow, color);
      break;
    case Kind::RoundRect:
      // The corner moves out by `grow`, so the size needs twice that to gain as much on the far
      // side: 10, 10, 20 x 8 with radius 3, grown by 2, becomes 8, 8, 24 x 12 with radius 5.
      canvas_.RoundRect(v[0] - grow, v[1] - grow, v[2] + 2 * grow, v[3] + 2 * grow, v[4] + grow, color);
      break;
    case Kind::Line:
      canvas_.Line({v[0], v[1]}, {v[2], v[3]}, v[4] + 2 * grow, color);
      break;
    case Kind::Triangle: {
      const Point a{v[0], v[1]}, b{v[2], v[3]}, c{v[4], v[5]};
      canvas_.Triangle(a, b, c, color);
      // The triangle grown by `grow` is itself plus a round stroke along each edge.
      if (grow > 0.0f) {
        canvas_.Line(a, b, 2 * grow, color);
        canvas_.Line(b, c, 2 * grow, color);
        canvas_.Line(c, a, 2 * grow, color);
      }
      break;
    }
  }
}

void FigurePaint::Flush() {
  if (outline_ > 0.0f) {
    for (const Shape& shape : shapes_) {
      const float* v = shape.v;
      const float g = outline_;
      // The fills cover every inside, so rectangles and circles need only a band across their
      // edge: most of a large shape is then painted once instead of twice.
      if (shape.kind == Kind::RoundRect) {
        canvas_.RoundRectOutline(v[0] - g, v[1] - g, v[2] + 2 * g, v[3] + 2 * g, v[4] + g, 2 * g, Palette::Outline);
      } else if (shape.kind == Kind::Ellipse && v[2] == v[3]) {
        canvas_.Ring(v[0], v[1], v[2] + g, 2 * g, Palette::Outline);
      } else {
        Paint(shape, g, Palette::Outline);
      }
    }
  }
  // This pass starts only after the last outline, which is what hides the outlines inside touching
  // shapes.
  for (const Shape& shape : shapes_) Paint(shape, 0.0f, shape.color);
  // The emptied list lets the same object take a second, separately outlined group.
  shapes_.clear();
}

Engine::Color FigurePaint::Shade(Engine::Color color, float factor) {
  return {std::clamp(color.r * factor, 0.0f, 1.0f), std::clamp(color.g * factor, 0.0f, 1.0f),
          std::clamp(color.b * factor, 0.0f, 1.0f), color.a};
}

Engine::Color FigurePaint::Mix(Engine::Color color, Engine::Color other, float t) {
  // `t` is not clamped: 0 gives `color`, 1 gives `other`, and alpha is blended too.
  return {color.r + (other.r - color.r) * t, color.g + (other.g - color.g) * t, color.b + (other.b - color.b) * t,
          color.a + (other.a - color.a) * t};
}

Engine::Color FigurePaint::WithAlpha(Engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace Halvex::Vadozu::Pyrel::Art
