#pragma once
// Shapes of one picture painted as a single silhouette: every shape's outline first, then every
// fill, so that parts which touch share one outer line and no line runs between them.
#include <vector>

#include "Engine/Core/Color.h"
#include "Game/Art/ArtCanvas.h"

namespace Halvex::Vadozu::Pyrel::Art {

class FigurePaint {
 public:
  /// Outlines `outline` pixels wide in Palette::Outline.
  FigurePaint(ArtCanvas& canvas, float outline);

  void Ellipse(float cx, float cy, float rx, float ry, Engine::Color color);
  void Circle(float cx, float cy, float r, Engine::Color color) { Ellipse(cx, cy, r, r, color); }
  void RoundRect(float x, float y, float w, float h, float radius, Engine::Color color);
  void Line(Point from, Point to, float thickness, Engine::Color color);
  void Triangle(Point a, Point b, Point c, Engine::Color color);
  /// Paints the outlines, then the fills, and empties the list.
  void Flush();

  ArtCanvas& canvas() { return canvas_; }
  float outline() const { return outline_; }

  /// `color` with its red, green and blue scaled by `factor` (below 1 darker, above lighter).
  static Engine::Color Shade(Engine::Color color, float factor);
  /// `color` moved a share `t` toward `other`.
  static Engine::Color Mix(Engine::Color color, Engine::Color other, float t);
  static Engine::Color WithAlpha(Engine::Color color, float alpha);

 private:
  enum class Kind { Ellipse, RoundRect, Line, Triangle };
  struct Shape {
    Kind kind;
    float v[7];
    Engine::Color color;
  };
  void Paint(const Shape& shape, float grow, Engine::Color color);

  ArtCanvas& canvas_;
  float outline_;
  std::vector<Shape> shapes_;
};

}  // namespace Halvex::Vadozu::Pyrel::Art
