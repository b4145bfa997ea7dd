#pragma once
// A small painter over an ArtImage for art made by code (the game's and the framework's): shapes
// with smoothed edges, blended over what is already there. Coordinates are pixels from the
// top-left corner.
#include <functional>
#include <utility>

#include "Engine/Core/Color.h"
#include "Engine/Render/ArtImage.h"

namespace Engine {

struct ArtPoint {
  float x = 0.0f;
  float y = 0.0f;
};

class ArtCanvas {
 public:
  ArtCanvas(int width, int height) : image_(width, height) {}

  int width() const { return image_.width; }
  int height() const { return image_.height; }

  void Fill(Color color);
  void Rect(float x, float y, float w, float h, Color color);
  void RoundRect(float x, float y, float w, float h, float radius, Color color);
  /// The ring of `thickness` pixels just inside the rounded rectangle.
  void RoundRectOutline(float x, float y, float w, float h, float radius, float thickness, Color color);
  void Ellipse(float cx, float cy, float rx, float ry, Color color);
  void Circle(float cx, float cy, float r, Color color) { Ellipse(cx, cy, r, r, color); }
  void Ring(float cx, float cy, float r, float thickness, Color color);
  void Triangle(ArtPoint a, ArtPoint b, ArtPoint c, Color color);
  /// A stroke with round ends.
  void Line(ArtPoint from, ArtPoint to, float thickness, Color color);
  /// Top colour to bottom colour over the rectangle.
  void VerticalGradient(float x, float y, float w, float h, Color top, Color bottom);
  /// Multiplies the alpha already painted inside the rectangle by `alpha` (0..1).
  void FadeRect(float x, float y, float w, float h, float alpha);

  /// Blends `color` at a pixel with `coverage` in 0..1.
  void Blend(int x, int y, Color color, float coverage);

  const ArtImage& image() const { return image_; }
  ArtImage Take() { return std::move(image_); }

 private:
  /// Paints every pixel of the box [x0, x1) x [y0, y1) by the signed distance of its centre to
  /// a shape (negative inside), smoothing the edge over one pixel.
  void Shape(float x0, float y0, float x1, float y1, Color color, const std::function<float(float, float)>& distance);

  ArtImage image_;
};

}  // namespace Engine
