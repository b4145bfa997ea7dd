/*
 * Draws the shapes that the interface painters share and ties painters to texture names. The
 * drawing functions work on the caller's canvas, where later shapes cover earlier ones, so the
 * order of the calls inside them matters. OnCircle places the corners of polygons and stars and
 * the ends of gear teeth. The two register functions wrap a painter so that its size is looked up
 * in InterfaceSprites when the picture is painted, not when it is registered.
 */
#include "Game/Art/InterfacePaint.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/ArtLibrary.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"

namespace Halvex::Vadozu::Pyrel::Art::InterfacePaint {

namespace {

constexpr float kPi = 3.14159265f;

// Zero degrees is straight up and angles turn clockwise, as y grows downwards: 90 degrees gives
// (cx + radius, cy).
Point OnCircle(float cx, float cy, float radius, float degrees) {
  const float radians = degrees * kPi / 180.0f;
  return {cx + std::sin(radians) * radius, cy - std::cos(radians) * radius};
}

}  // namespace

// WithAlpha puts the colour's own alpha back, so mixing with black cannot change its transparency.
Engine::Color Darker(Engine::Color color, float amount) {
  return Engine::Color::Lerp(color, Engine::Color::Black(), amount).WithAlpha(color.a);
}

Engine::Color Lighter(Engine::Color color, float amount) {
  return Engine::Color::Lerp(color, Engine::Color::White(), amount).WithAlpha(color.a);
}

// The lip is a taller layer that shows only below the shorter body. A wide plate 44 high gets an
// outline of 2.2 and a lip of 4.4, which leaves a body 35.2 high. The minimums keep both visible
// on tiny plates.
void Plate(ArtCanvas& canvas, float x, float y, float w, float h, float radius, Engine::Color body, Engine::Color lip) {
  const float line = std::max(1.5f, std::min(w, h) * 0.05f);
  const float lipHeight = std::max(2.0f, h * 0.1f);
  canvas.RoundRect(x, y, w, h, radius, Palette::Outline);
  canvas.RoundRect(x + line, y + line, w - 2 * line, h - 2 * line, radius - line, lip);
  canvas.RoundRect(x + line, y + line, w - 2 * line, h - 2 * line - lipHeight, radius - line, body);
  // The light band sits in the top part of the body, clear of the rounded corners.
  const float band = std::max(1.0f, (h - 2 * line - lipHeight) * 0.22f);
  const float inset = std::max(radius * 0.6f, line * 2);
  canvas.RoundRect(x + inset, y + line * 1.8f, w - 2 * inset, band, band * 0.5f, Palette::Highlight);
}

void FullPlate(ArtCanvas& canvas, float radius, Engine::Color body, Engine::Color lip, float inset) {
  const auto w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  Plate(canvas, inset, inset, w - 2 * inset, h - 2 * inset, radius, body, lip);
}

void Polygon(ArtCanvas& canvas, float cx, float cy, float radius, int sides, float startDegrees, Engine::Color color) {
  // Fewer than three sides draw nothing, which also keeps zero out of the division below.
  if (sides < 3) return;
  const float step = 360.0f / static_cast<float>(sides);
  for (int i = 0; i < sides; ++i) {
    const float from = startDegrees + step * static_cast<float>(i);
    canvas.Triangle({cx, cy}, OnCircle(cx, cy, radius, from), OnCircle(cx, cy, radius, from + step), color);
  }
}

void Star(ArtCanvas& canvas, float cx, float cy, float outer, float inner, Engine::Color color) {
  // Ten wedges of 36 degrees alternate between the radii, each ending on the one where the next
  // begins. Starting on the outer radius at 0 degrees puts a point at the top.
  for (int i = 0; i < 10; ++i) {
    const float from = 36.0f * static_cast<float>(i), to = from + 36.0f;
    const Point a = OnCircle(cx, cy, i % 2 == 0 ? outer : inner, from);
    const Point b = OnCircle(cx, cy, i % 2 == 0 ? inner : outer, to);
    canvas.Triangle({cx, cy}, a, b, color);
  }
}

void Coin(ArtCanvas& canvas, float cx, float cy, float r) {
  canvas.Circle(cx, cy, r, Palette::Outline);
  canvas.Circle(cx, cy, r * 0.88f, Palette::CoinDark);
  // Raised by 0.05 r, so the dark rim is thin above (0.03 r) and thick below (0.13 r).
  canvas.Circle(cx, cy - r * 0.05f, r * 0.8f, Palette::Coin);
  canvas.Ring(cx, cy, r * 0.58f, std::max(1.0f, r * 0.1f), Palette::CoinDark);
  Star(canvas, cx, cy, r * 0.4f, r * 0.18f, Palette::CoinDark);
  canvas.Ellipse(cx - r * 0.35f, cy - r * 0.45f, r * 0.22f, r * 0.12f, Palette::Highlight);
}

void Gem(ArtCanvas& canvas, float cx, float cy, float r) {
  const Point top{cx, cy - r}, left{cx - r * 0.9f, cy - r * 0.25f}, right{cx + r * 0.9f, cy - r * 0.25f}, bottom{cx, cy + r};
  const float o = std::max(1.5f, r * 0.12f);
  canvas.Triangle({top.x, top.y - o}, {left.x - o, left.y}, {right.x + o, right.y}, Palette::Outline);
  canvas.Triangle({left.x - o, left.y}, {right.x + o, right.y}, {bottom.x, bottom.y + o}, Palette::Outline);
  canvas.Triangle(top, left, right, Palette::Gem);
  canvas.Triangle(left, right, bottom, Palette::GemDark);
  canvas.Triangle({cx, cy - r * 0.25f}, {cx + r * 0.45f, cy - r * 0.25f}, bottom, Palette::Gem);
  canvas.Triangle(top, {cx - r * 0.45f, cy - r * 0.25f}, {cx - r * 0.1f, cy - r * 0.25f}, Palette::Highlight);
}

void Gear(ArtCanvas& canvas, float cx, float cy, float r, Engine::Color color) {
  for (int i = 0; i < 8; ++i) {
    const float degrees = 45.0f * static_cast<float>(i);
    canvas.Line(OnCircle(cx, cy, r * 0.4f, degrees), OnCircle(cx, cy, r * 0.82f, degrees), r * 0.42f, Palette::Outline);
  }
  canvas.Circle(cx, cy, r * 0.72f, Palette::Outline);
  // A second pass, after the dark disc, so that no outline crosses a coloured tooth.
  for (int i = 0; i < 8; ++i) {
    const float degrees = 45.0f * static_cast<float>(i);
    canvas.Line(OnCircle(cx, cy, r * 0.4f, degrees), OnCircle(cx, cy, r * 0.78f, degrees), r * 0.26f, color);
  }
  canvas.Circle(cx, cy, r * 0.62f, color);
  canvas.Circle(cx, cy, r * 0.28f, Palette::Outline);
  canvas.Circle(cx, cy, r * 0.18f, Darker(color, 0.35f));
}

void Arrow(ArtCanvas& canvas, Point from, Point to, float thickness, Engine::Color color) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::hypot(dx, dy);
  // Equal end points give no direction, and the division below would be by zero.
  if (length <= 0.0f) return;
  const float ux = dx / length, uy = dy / length;
  // For thickness 10 and an arrow from (0, 0) to (100, 0), the head is 16 to each side and 19.2
  // long, so the shaft stops at 80.8; the outline reaches 4.5 past the tip.
  const float head = thickness * 1.6f;
  const Point base{to.x - ux * head * 1.2f, to.y - uy * head * 1.2f};
  const Point l{base.x - uy * head, base.y + ux * head}, r{base.x + uy * head, base.y - ux * head};
  const float o = std::max(1.5f, thickness * 0.3f);
  canvas.Line(from, base, thickness + 2 * o, Palette::Outline);
  canvas.Triangle({l.x - uy * o - ux * o, l.y + ux * o - uy * o}, {r.x + uy * o - ux * o, r.y - ux * o - uy * o},
                  {to.x + ux * o * 1.5f, to.y + uy * o * 1.5f}, Palette::Outline);
  canvas.Line(from, base, thickness, color);
  canvas.Triangle(l, r, to, color);
}

void Badge(ArtCanvas& canvas, float cx, float cy, float r, Engine::Color body) {
  canvas.Circle(cx, cy, r, Palette::Outline);
  // Small badges get the minimum rim of 1.5: r 7 leaves a body of 5.5, r 50 one of 43.
  canvas.Circle(cx, cy, r - std::max(1.5f, r * 0.14f), body);
  canvas.Ellipse(cx - r * 0.3f, cy - r * 0.4f, r * 0.3f, r * 0.16f, Palette::Highlight);
}

void RegisterFamily(const char* prefix, Engine::ArtImage (*painter)(int w, int h, std::string_view suffix)) {
  // The lambda keeps the bare pointer, so prefix must live as long as the entry; literals and
  // constexpr names do.
  Engine::ArtLibrary::Instance().RegisterFamily(prefix, [prefix, painter](std::string_view suffix) {
    // Found by the prefix, not the full name, so a whole family has one size.
    const InterfaceSprites::Layout layout = InterfaceSprites::Find(prefix);
    return painter(layout.width, layout.height, suffix);
  });
}

void RegisterNamed(const char* name, Engine::ArtImage (*painter)(int w, int h)) {
  // As with a family's prefix, name must outlive the entry.
  Engine::ArtLibrary::Instance().Register(name, [name, painter] {
    const InterfaceSprites::Layout layout = InterfaceSprites::Find(name);
    return painter(layout.width, layout.height);
  });
}

}  // namespace Halvex::Vadozu::Pyrel::Art::InterfacePaint
