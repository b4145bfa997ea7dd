/*
 * Small drawing and number helpers shared by the world painters. The outlined shapes work by
 * layering: the dark form goes down first and a smaller or overlapping fill leaves its rim
 * showing. Apart from the strokes they put on the given canvas, the functions keep no state.
 */
#include "Game/Art/WorldPaint.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Game/Art/Palette.h"

namespace Halvex::Vadozu::Pyrel::Art::WorldPaint {

Engine::Color Shade(Engine::Color color, float k) {
  // The clamp matters for k above 1: a channel of 0.9 shaded by 1.18 would reach 1.062.
  return {std::clamp(color.r * k, 0.0f, 1.0f), std::clamp(color.g * k, 0.0f, 1.0f), std::clamp(color.b * k, 0.0f, 1.0f),
          color.a};
}

Engine::Color WithAlpha(Engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// Each step can be undone, as the multipliers are odd, so different inputs never collide. Zero
// stays zero.
std::uint32_t Hash(std::uint32_t value) {
  value ^= value >> 16;
  value *= 0x7FEB352Du;
  value ^= value >> 15;
  value *= 0x846CA68Bu;
  value ^= value >> 16;
  return value;
}

int LeadingNumber(std::string_view suffix, int fallback) {
  int value = 0;
  const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), value);
  // Text after the digits is ignored, a minus sign is accepted, and a number too large for int
  // gives the fallback.
  return error == std::errc() && end != suffix.data() ? value : fallback;
}

int TrailingNumber(std::string_view suffix, int fallback) {
  const std::size_t dot = suffix.find('.');
  return dot == std::string_view::npos ? fallback : LeadingNumber(suffix.substr(dot + 1), fallback);
}

void Plate(ArtCanvas& canvas, float x, float y, float w, float h, float radius, Engine::Color fill, float outline) {
  canvas.RoundRect(x, y, w, h, radius, Palette::Outline);
  const float ix = x + outline, iy = y + outline, iw = w - 2.0f * outline, ih = h - 2.0f * outline;
  // A plate no larger than its outline stays a plain dark shape.
  if (iw <= 0.0f || ih <= 0.0f) return;
  // Shrinking the radius with the inset keeps the rim even around the corners.
  const float inner = std::max(0.0f, radius - outline);
  canvas.RoundRect(ix, iy, iw, ih, inner, fill);
  canvas.RoundRect(ix + 1.0f, iy + 1.0f, iw - 2.0f, std::max(1.0f, ih * 0.22f), inner * 0.6f, Palette::Highlight);
}

void Ball(ArtCanvas& canvas, float cx, float cy, float r, Engine::Color fill, float outline) {
  canvas.Circle(cx, cy, r, Palette::Outline);
  canvas.Circle(cx, cy, std::max(0.5f, r - outline), fill);
  canvas.Circle(cx - r * 0.35f, cy - r * 0.35f, r * 0.25f, Palette::Highlight);
}

void OutlinedTriangle(ArtCanvas& canvas, Point a, Point b, Point c, Engine::Color fill, float outline) {
  // Each stroke is centred on its edge, so the fill covers the inner half and about `outline`
  // pixels remain outside.
  canvas.Line(a, b, outline * 2.0f, Palette::Outline);
  canvas.Line(b, c, outline * 2.0f, Palette::Outline);
  canvas.Line(c, a, outline * 2.0f, Palette::Outline);
  canvas.Triangle(a, b, c, fill);
}

}  // namespace Halvex::Vadozu::Pyrel::Art::WorldPaint
