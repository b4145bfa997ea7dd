/*
 * Paints the images of the developer's panel and the player's interface in code. Each public
 * function takes a size in pixels and returns an image drawn from back to front on an ArtCanvas;
 * Button, Switch, Dot and Arrow hold the drawing shared by variants that differ in colour or
 * direction. Larger y values lie nearer the bottom edge. Outlines come from laying a smaller fill
 * over a larger dark shape, so the order of the draw calls matters. Nothing is kept between calls.
 */
#include "Framework/Package/UI/Art/FrameworkPainters.h"

#include <algorithm>

#include "Engine/Core/Color.h"
#include "Engine/Render/ArtCanvas.h"

namespace Halvex::Framework::UI::Art::FrameworkPainters {

namespace {

using Engine::ArtCanvas;
using Engine::ArtImage;
using Engine::ArtPoint;
using Engine::Color;

// Splits 0xRRGGBB into channels from 0 to 1: in 0xF2B13A the red byte is 0xF2, 242 / 255, about
// 0.95. Alpha is not part of the number.
constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Slate for the developer's panel, so it never passes for part of the game.
constexpr Color kEdge = Hex(0x11141B);
constexpr Color kSlateDeep = Hex(0x1C212D);
constexpr Color kSlate = Hex(0x29303F);
constexpr Color kSlateLight = Hex(0x363F52);
constexpr Color kAmber = Hex(0xF2B13A);
constexpr Color kAmberDark = Hex(0xB97D17);
// Warm card colours for what a player sees.
constexpr Color kOutline = Hex(0x3D2F3F);
constexpr Color kCream = Hex(0xFFF3DF);
constexpr Color kWood = Hex(0xC98E5A);
constexpr Color kWoodDark = Hex(0x8A5A33);
constexpr Color kBeige = Hex(0xEADCC4);
constexpr Color kPaper = Hex(0xFFF8EE);
// Translucent, so it lightens whatever colour lies beneath and one constant serves bodies of
// different colours.
constexpr Color kHighlight = Hex(0xFFFFFF, 0.35f);
// Buttons: body and the darker lip under it.
constexpr Color kBlue = Hex(0x4C9BE8), kBlueDark = Hex(0x2F6DB0);
constexpr Color kOrange = Hex(0xF29B38), kOrangeDark = Hex(0xB96B1C);
constexpr Color kRed = Hex(0xE2574C), kRedDark = Hex(0xA33A31);
constexpr Color kGrey = Hex(0x8E8A96), kGreyDark = Hex(0x625E69);
constexpr Color kGreen = Hex(0x5DBB63), kGreenDark = Hex(0x3C8A43);

float F(int v) { return static_cast<float>(v); }

// WithAlpha puts the source alpha back, so only the colour channels can change.
Color Darker(Color color, float amount) { return Color::Lerp(color, Color::Black(), amount).WithAlpha(color.a); }

/// A rounded plate: outline, a darker lip along the bottom, the body and a light band on top.
void Plate(ArtCanvas& canvas, float x, float y, float w, float h, float radius, Color body, Color lip) {
  // 5% of the shorter side, at least 1.5 pixels: a 100 by 40 plate gets a 2 pixel outline and,
  // from its height, a 4 pixel lip.
  const float line = std::max(1.5f, std::min(w, h) * 0.05f);
  const float lipHeight = std::max(2.0f, h * 0.1f);
  canvas.RoundRect(x, y, w, h, radius, kOutline);
  canvas.RoundRect(x + line, y + line, w - 2 * line, h - 2 * line, radius - line, lip);
  // Same place as the lip but shorter by lipHeight, so the lip stays visible only along the
  // bottom.
  canvas.RoundRect(x + line, y + line, w - 2 * line, h - 2 * line - lipHeight, radius - line, body);
  const float band = std::max(1.0f, (h - 2 * line - lipHeight) * 0.22f);
  // Keeps the light band away from the rounded corners; with a small radius the outline width sets
  // the distance instead.
  const float inset = std::max(radius * 0.6f, line * 2);
  canvas.RoundRect(x + inset, y + line * 1.8f, w - 2 * inset, band, band * 0.5f, kHighlight);
}

ArtImage Button(int w, int h, Color body, Color lip) {
  ArtCanvas canvas(w, h);
  // One pixel stays free on each side, and the radius follows the shorter side.
  Plate(canvas, 1, 1, F(w) - 2, F(h) - 2, F(std::min(w, h)) * 0.3f, body, lip);
  return canvas.Take();
}

/// A pill with a knob: the track in `track`, the knob at the left or the right end.
ArtImage Switch(int w, int h, Color track, bool knobRight) {
  ArtCanvas canvas(w, h);
  const float r = F(h) * 0.5f;
  canvas.RoundRect(0, 0, F(w), F(h), r, kEdge);
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 4, r - 2, track);
  canvas.RoundRect(r, 4, F(w) - 2 * r, 3, 1.5f, kHighlight.WithAlpha(0.25f));
  // One radius in from the chosen end, so the knob sits in the round cap: at 60 by 30 its centre
  // is at x 15 or x 45.
  const float cx = knobRight ? F(w) - r : r;
  // One pixel lower and one larger than the knob, so it shows as a soft shadow mainly below it.
  canvas.Circle(cx, r + 1, r - 3, kEdge.WithAlpha(0.4f));
  canvas.Circle(cx, r, r - 4, kPaper);
  return canvas.Take();
}

ArtImage Dot(int w, int h, Color fill) {
  ArtCanvas canvas(w, h);
  // The extra pixel off the radius keeps the circle clear of the canvas edge.
  const float c = F(w) * 0.5f, r = F(std::min(w, h)) * 0.5f - 1;
  canvas.Circle(c, F(h) * 0.5f, r, kOutline);
  canvas.Circle(c, F(h) * 0.5f, r - 2.5f, fill);
  canvas.Ellipse(c - r * 0.25f, F(h) * 0.5f - r * 0.35f, r * 0.3f, r * 0.18f, kHighlight);
  return canvas.Take();
}

/// A thick arrow head pointing left or right, outlined, with a light edge on top.
ArtImage Arrow(int w, int h, bool right) {
  ArtCanvas canvas(w, h);
  // The points below describe a left-pointing arrow; for the right one x is mirrored, so at width
  // 40 the tip moves from 2 to 38.
  const auto at = [&](float x, float y) { return right ? ArtPoint{F(w) - x, y} : ArtPoint{x, y}; };
  canvas.Triangle(at(2, F(h) * 0.5f), at(F(w) - 3, 2), at(F(w) - 3, F(h) - 2), kOutline);
  canvas.Triangle(at(8, F(h) * 0.5f), at(F(w) - 8, 9), at(F(w) - 8, F(h) - 9), kOrange);
  canvas.Triangle(at(8, F(h) * 0.5f), at(F(w) - 8, F(h) * 0.5f + 6), at(F(w) - 8, F(h) - 9), kOrangeDark);
  canvas.Line(at(14, F(h) * 0.5f - 4), at(F(w) - 12, 16), 3.0f, kHighlight);
  return canvas.Take();
}

}  // namespace

ArtImage DebugBody(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.25f;
  canvas.RoundRect(0, 0, F(w), F(h), r, kEdge.WithAlpha(0.96f));
  // Two pixels in on each side with a radius smaller by two, so the corners run parallel and the
  // edge keeps an even width.
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 4, r - 2, kSlateDeep.WithAlpha(0.95f));
  return canvas.Take();
}

ArtImage DebugBar(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.25f;
  canvas.RoundRect(0, 0, F(w), F(h), r, kEdge);
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 4, r - 2, kSlate);
  // An amber rule along the bottom edge, kept whole by the border.
  canvas.Rect(r, F(h) - 5, F(w) - 2 * r, 2, kAmber);
  return canvas.Take();
}

ArtImage DebugRow(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.3f;
  canvas.RoundRect(0, 0, F(w), F(h), r, kEdge);
  canvas.RoundRect(1.5f, 1.5f, F(w) - 3, F(h) - 3, r - 1.5f, kSlateLight);
  canvas.RoundRect(1.5f, 1.5f, F(w) - 3, F(h) * 0.45f, r - 1.5f, Color::White().WithAlpha(0.05f));
  return canvas.Take();
}

ArtImage DebugTab(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.3f;
  canvas.RoundRect(0, 0, F(w), F(h), r, kEdge);
  canvas.RoundRect(1.5f, 1.5f, F(w) - 3, F(h) - 3, r - 1.5f, kSlate);
  canvas.RoundRect(4, 5, 4, F(h) - 10, 2, kAmber);
  // A chevron in the right border, which slicing never stretches: this row leads somewhere.
  const float cx = F(w) - 11, cy = F(h) * 0.5f;
  // Both strokes share the point (cx + 2, cy), which forms the tip pointing right.
  canvas.Line({cx - 3, cy - 5}, {cx + 2, cy}, 2.5f, kAmber);
  canvas.Line({cx + 2, cy}, {cx - 3, cy + 5}, 2.5f, kAmber);
  return canvas.Take();
}

ArtImage DebugShow(int w, int h) {
  ArtCanvas canvas(w, h);
  const float c = F(w) * 0.5f, r = F(std::min(w, h)) * 0.5f - 1;
  canvas.Circle(c, F(h) * 0.5f, r, kEdge);
  canvas.Circle(c, F(h) * 0.5f, r - 3, kAmber);
  canvas.Ring(c, F(h) * 0.5f, r - 6, 2.0f, kAmberDark);
  canvas.Ellipse(c - r * 0.3f, F(h) * 0.5f - r * 0.5f, r * 0.32f, r * 0.16f, kHighlight);
  return canvas.Take();
}

ArtImage ButtonBlue(int w, int h) { return Button(w, h, kBlue, kBlueDark); }
ArtImage ButtonOrange(int w, int h) { return Button(w, h, kOrange, kOrangeDark); }
ArtImage ButtonRed(int w, int h) { return Button(w, h, kRed, kRedDark); }
ArtImage ButtonGrey(int w, int h) { return Button(w, h, kGrey, kGreyDark); }

ArtImage Field(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.25f;
  canvas.RoundRect(0, 0, F(w), F(h), r, kEdge);
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 4, r - 2, kPaper);
  // Sunken: a soft shadow under the top edge.
  canvas.RoundRect(2, 2, F(w) - 4, 4, 2, kEdge.WithAlpha(0.18f));
  return canvas.Take();
}

ArtImage SwitchOff(int w, int h) { return Switch(w, h, kGrey, false); }
ArtImage SwitchOn(int w, int h) { return Switch(w, h, kGreen, true); }

ArtImage Checkbox(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.22f;
  canvas.RoundRect(1, 1, F(w) - 2, F(h) - 2, r, kOutline);
  canvas.RoundRect(4, 4, F(w) - 8, F(h) - 8, r - 3, kPaper);
  canvas.RoundRect(4, 4, F(w) - 8, 4, 2, kOutline.WithAlpha(0.15f));
  return canvas.Take();
}

ArtImage Check(int w, int h) {
  ArtCanvas canvas(w, h);
  const ArtPoint a{F(w) * 0.22f, F(h) * 0.52f}, b{F(w) * 0.42f, F(h) * 0.72f}, c{F(w) * 0.8f, F(h) * 0.28f};
  const float t = F(std::min(w, h)) * 0.16f;
  // Both outline strokes come first; drawn in turn with the green ones, the second outline would
  // cut across the first green stroke at the bend.
  canvas.Line(a, b, t + 3, kOutline);
  canvas.Line(b, c, t + 3, kOutline);
  canvas.Line(a, b, t, kGreen);
  canvas.Line(b, c, t, kGreen);
  return canvas.Take();
}

ArtImage SliderTrack(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(h) * 0.5f;
  canvas.RoundRect(0, 0, F(w), F(h), r, kEdge);
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 4, r - 2, Darker(kSlateDeep, 0.3f));
  return canvas.Take();
}

ArtImage SliderFill(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(h) * 0.5f;
  // Two pixels in, like the inner part of SliderTrack, so the track's edge stays visible where a
  // fill of the same size lies over it. The amber on top is two pixels shorter and leaves a dark
  // lip.
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 4, r - 2, kAmberDark);
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 6, r - 2, kAmber);
  return canvas.Take();
}

ArtImage SliderHandle(int w, int h) {
  ArtCanvas canvas(w, h);
  const float c = F(w) * 0.5f, r = F(std::min(w, h)) * 0.5f - 1;
  canvas.Circle(c, F(h) * 0.5f, r, kEdge);
  canvas.Circle(c, F(h) * 0.5f, r - 2, kPaper);
  canvas.Circle(c, F(h) * 0.5f, r * 0.35f, kAmber);
  return canvas.Take();
}

ArtImage DotOff(int w, int h) { return Dot(w, h, kBeige); }
ArtImage DotOn(int w, int h) { return Dot(w, h, kOrange); }

ArtImage Close(int w, int h) {
  ArtCanvas canvas(w, h);
  const float c = F(w) * 0.5f, cy = F(h) * 0.5f, r = F(std::min(w, h)) * 0.5f - 1;
  canvas.Circle(c, cy, r, kOutline);
  // The outline takes 14% of the radius but at least 1.5 pixels: at 32 by 32 r is 15 and the ring
  // is 2.1 wide.
  canvas.Circle(c, cy, r - std::max(1.5f, r * 0.14f), kRed);
  canvas.Ellipse(c - r * 0.3f, cy - r * 0.45f, r * 0.3f, r * 0.16f, kHighlight);
  // k is the reach on both axes, so the arms of the cross end about 0.51 r from the centre, well
  // inside the red disc.
  const float k = r * 0.36f, t = std::max(3.0f, r * 0.22f);
  canvas.Line({c - k, cy - k}, {c + k, cy + k}, t, kPaper);
  canvas.Line({c + k, cy - k}, {c - k, cy + k}, t, kPaper);
  return canvas.Take();
}

ArtImage ArrowLeft(int w, int h) { return Arrow(w, h, false); }
ArtImage ArrowRight(int w, int h) { return Arrow(w, h, true); }

ArtImage Card(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.3f;
  canvas.RoundRect(1, 1, F(w) - 2, F(h) - 2, r, kOutline);
  canvas.RoundRect(4, 4, F(w) - 8, F(h) - 8, r - 3, kWoodDark);
  // Five pixels shorter than the dark wood, which leaves a lip at the bottom. The cream panel
  // begins 5 pixels further in and ends 4 above the wood's lower edge, so a wooden frame shows all
  // round.
  canvas.RoundRect(4, 4, F(w) - 8, F(h) - 13, r - 3, kWood);
  canvas.RoundRect(9, 9, F(w) - 18, F(h) - 22, r - 8, kCream);
  canvas.RoundRect(r, 11, F(w) - 2 * r, 5, 2.5f, kHighlight);
  return canvas.Take();
}

ArtImage Strip(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.25f;
  canvas.RoundRect(0, 0, F(w), F(h), r, kWood.WithAlpha(0.8f));
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 4, r - 2, kBeige);
  // A faint dark band under the top edge makes the strip look recessed.
  canvas.RoundRect(2, 2, F(w) - 4, 5, 2.5f, kWoodDark.WithAlpha(0.2f));
  return canvas.Take();
}

}  // namespace Halvex::Framework::UI::Art::FrameworkPainters
