/*
 * Paints the buildings and the sky and street pieces around them into images that the art library
 * asks for by name. A building is a roof and a facade drawn on separate canvases and stacked into
 * one image, with one style number choosing the roof's shape, both colours and the wall texture.
 * The sky pieces take their variety from a hash of fixed numbers, so they come out the same on
 * each run. Within a painter later strokes cover earlier ones, so the order of the calls is part
 * of the picture.
 */
#include "Game/Art/WorldBuildingArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Engine/Render/ArtLibrary.h"
#include "Game/Art/ArtCanvas.h"
#include "Game/Art/Palette.h"
#include "Game/Art/WorldPaint.h"
#include "Game/Art/WorldSprites.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using Engine::Color;
using Palette::Hex;
using WS = WorldSprites;
using namespace WorldPaint;

// The length of both colour tables and the number of roof shapes. Raising it without adding
// colours still compiles, leaving the new entries value-initialised, and the new styles would all
// fall to the default roof.
constexpr int kStyles = 12;

// Read with the same index as kRoofs, so reordering one table changes which wall goes with which
// roof.
constexpr std::array<Color, kStyles> kFacades = {
    Palette::WallCream, Palette::WallPeach, Palette::WallMint, Palette::WallSky,  Palette::WallLilac, Hex(0xD98B70),
    Hex(0xC4C1C9),      Hex(0xECD88A),      Hex(0x9CCFC4),     Hex(0xF0BFD0),     Hex(0xD7C4A3),     Hex(0xA9B8D8)};
constexpr std::array<Color, kStyles> kRoofs = {
    Palette::RoofRed, Palette::RoofTeal, Palette::RoofNavy, Palette::RoofOlive, Hex(0x8E5BA8), Hex(0x2F6D4F),
    Hex(0xD9822B),    Hex(0x5A4A42),     Hex(0xB23A5B),     Hex(0x3C7FB8),      Hex(0x6B6F78), Hex(0xC9A227)};

// Building-art pixels from the frame's units: the roof part on top, the facade under it.
constexpr float kPxPerUnitX = static_cast<float>(WS::ROOF_ART_PIXELS_WIDTH) / WS::ROOF_ART_WIDTH;
// World y grows upwards and rows grow downwards, so ROOF_BOTTOM lands on row 0 and FACADE_BOTTOM
// on the last edge of the canvas.
constexpr float kFacadePxPerUnitY =
    static_cast<float>(WS::ROOF_ART_PIXELS_FACADE) / (WS::ROOF_BOTTOM - WS::FACADE_BOTTOM);
// World x is centred on the building: 0 falls on the middle column.
float PX(float x) { return (x + WS::ROOF_ART_WIDTH / 2.0f) * kPxPerUnitX; }
// Rows of the facade's own canvas.
float FY(float y) { return (WS::ROOF_BOTTOM - y) * kFacadePxPerUnitY; }

// Laid out in plain pixels across a width of 320, not through PX. The shapes reach down to the
// eave or a little past it, because the fascia drawn last covers their lower edges.
void Roof(ArtCanvas& c, int style, Color roof) {
  const float eave = 84.0f;  // the roof line, where the figures stand
  const Color dark = Shade(roof, 0.72f);
  const Color light = Shade(roof, 1.18f);
  const float l = 8.0f, r = 312.0f, mid = 160.0f;
  switch (style) {
    case 0:  // a gable
      OutlinedTriangle(c, {l, eave}, {r, eave}, {mid, 10.0f}, roof);
      c.Line({mid, 14.0f}, {l + 8.0f, eave - 2.0f}, 3.0f, light);
      break;
    case 1:  // a flat top with a parapet and a water tank
      Plate(c, 22.0f, 52.0f, 276.0f, eave - 50.0f, 3.0f, roof);
      Plate(c, 226.0f, 16.0f, 44.0f, 38.0f, 6.0f, Palette::Metal);
      // The tank's legs run from its underside into the roof plate, whose top is also at 52.
      c.Rect(232.0f, 52.0f, 4.0f, 8.0f, Palette::Outline);
      c.Rect(260.0f, 52.0f, 4.0f, 8.0f, Palette::Outline);
      break;
    case 2:  // a dome with a finial
      // Centred on the eave so that only the upper half shows as a dome; the larger dark ellipse
      // leaves a rim of 3 pixels.
      c.Ellipse(mid, eave, 118.0f, 74.0f, Palette::Outline);
      c.Ellipse(mid, eave, 115.0f, 71.0f, roof);
      c.Ellipse(mid - 40.0f, eave - 42.0f, 30.0f, 12.0f, Palette::Highlight);
      c.Line({mid, eave - 74.0f}, {mid, 2.0f}, 3.0f, Palette::Outline);
      Ball(c, mid, 4.0f, 4.0f, Palette::Coin, 1.5f);
      c.Rect(l, eave - 2.0f, r - l, 6.0f, dark);
      break;
    case 3:  // three steps
      Plate(c, 20.0f, 58.0f, 280.0f, eave - 54.0f, 2.0f, roof);
      // Each step reaches 4 pixels into the one below (34 + 28 = 62 against a top of 58), so no
      // gap opens between them.
      Plate(c, 60.0f, 34.0f, 200.0f, 28.0f, 2.0f, dark);
      Plate(c, 110.0f, 12.0f, 100.0f, 26.0f, 2.0f, roof);
      break;
    case 4:  // a mansard with dormers
      OutlinedTriangle(c, {l, eave}, {48.0f, 24.0f}, {48.0f, eave}, roof);
      OutlinedTriangle(c, {r, eave}, {272.0f, 24.0f}, {272.0f, eave}, roof);
      // Covers the upright outlines of the two side triangles, which end 2 pixels inside it, so
      // that slopes and middle read as one roof.
      Plate(c, 46.0f, 24.0f, 228.0f, eave - 22.0f, 2.0f, roof);
      for (float x : {80.0f, 144.0f, 208.0f}) {
        Plate(c, x, 38.0f, 32.0f, 34.0f, 8.0f, Palette::Paper);
        c.Rect(x + 8.0f, 48.0f, 16.0f, 20.0f, Palette::Window);
      }
      break;
    case 5:  // twin gables
      // The gables overlap by 8 pixels around the middle, and the darker one is drawn in front.
      OutlinedTriangle(c, {l, eave}, {mid + 4.0f, eave}, {84.0f, 14.0f}, roof);
      OutlinedTriangle(c, {mid - 4.0f, eave}, {r, eave}, {236.0f, 14.0f}, dark);
      Ball(c, 84.0f, 52.0f, 10.0f, Palette::Window);
      Ball(c, 236.0f, 52.0f, 10.0f, Palette::Window);
      break;
    case 6:  // layered eaves
      for (int k = 0; k < 3; ++k) {
        // The tiers rise by 24 pixels but are 34 tall, so each overlaps the next by 10. Their
        // bases narrow from 4..316 to 38..282 to 72..248.
        const float inset = 30.0f + 34.0f * static_cast<float>(k);
        const float bottom = eave - 24.0f * static_cast<float>(k);
        OutlinedTriangle(c, {inset - 26.0f, bottom}, {320.0f - inset + 26.0f, bottom}, {mid, bottom - 34.0f},
                         k % 2 == 0 ? roof : light);
      }
      break;
    case 7:  // a sawtooth
      for (int k = 0; k < 4; ++k) {
        const float x0 = l + 76.0f * static_cast<float>(k);
        OutlinedTriangle(c, {x0, eave}, {x0 + 76.0f, eave}, {x0 + 76.0f, 22.0f}, k % 2 == 0 ? roof : dark);
        // The glazing stands by the tooth's upright side. At x0 + 62 the slope is at about row
        // 33.4, so a top of 34 stays just under it.
        c.Rect(x0 + 62.0f, 34.0f, 10.0f, 44.0f, Palette::Window);
      }
      break;
    case 8:  // a barrel vault with ribs
      c.Ellipse(mid, eave, 152.0f, 46.0f, Palette::Outline);
      c.Ellipse(mid, eave, 149.0f, 43.0f, roof);
      // The ribs lean inwards: the one at x = 70 ends at 160 - 90 * 0.8 = 88.
      for (float x : {70.0f, 115.0f, 160.0f, 205.0f, 250.0f}) c.Line({x, eave}, {mid + (x - mid) * 0.8f, eave - 40.0f}, 2.5f, dark);
      break;
    case 9:  // a low gable under a spire
      OutlinedTriangle(c, {l, eave}, {r, eave}, {mid, 46.0f}, roof);
      Plate(c, mid - 20.0f, 30.0f, 40.0f, eave - 28.0f, 2.0f, Shade(roof, 1.3f));
      // Drawn after the tower so that its base hides the tower's top edge.
      OutlinedTriangle(c, {mid - 24.0f, 32.0f}, {mid + 24.0f, 32.0f}, {mid, 2.0f}, dark);
      Ball(c, mid, 52.0f, 8.0f, Palette::Paper);
      break;
    case 10:  // a hip roof
      OutlinedTriangle(c, {l, eave}, {70.0f, 30.0f}, {70.0f, eave}, dark);
      OutlinedTriangle(c, {r, eave}, {250.0f, 30.0f}, {250.0f, eave}, dark);
      // Overlaps both side triangles by 2 pixels, hiding their upright outlines.
      Plate(c, 68.0f, 30.0f, 184.0f, eave - 28.0f, 1.0f, roof);
      for (float y = 44.0f; y < eave - 4.0f; y += 12.0f) c.Line({74.0f, y}, {246.0f, y}, 1.5f, dark);
      break;
    default:  // a terrace garden under a pergola
      Plate(c, 22.0f, 60.0f, 276.0f, eave - 56.0f, 3.0f, roof);
      for (float x : {40.0f, 90.0f, 230.0f, 280.0f}) Ball(c, x, 56.0f, 14.0f, Palette::Plant);
      c.Rect(118.0f, 26.0f, 84.0f, 5.0f, Palette::WoodDark);
      // The posts end at row 62, just inside the terrace that begins at 60.
      for (float x : {120.0f, 196.0f}) c.Rect(x, 26.0f, 5.0f, 36.0f, Palette::WoodDark);
      break;
  }
  // The fascia along the eave, above the facade.
  Plate(c, 4.0f, eave - 2.0f, 312.0f, 12.0f, 3.0f, dark);
}

// Works from back to front: wall, texture, floor slabs, recesses, stair windows, plinth and door,
// name plate. Moving the texture or the slabs later would draw them across the recesses.
void Facade(ArtCanvas& c, int style, Color wall, Color roof) {
  const float top = 0.0f;
  const float bottom = static_cast<float>(WS::ROOF_ART_PIXELS_FACADE);
  const Color wallDark = Shade(wall, 0.82f);
  // Starting 4 pixels above the canvas puts the top outline and the rounded corners outside it, so
  // the wall meets the roof without a dark seam.
  Plate(c, PX(-2.22f), top - 4.0f, PX(2.22f) - PX(-2.22f), bottom - top + 2.0f, 4.0f, wall, 2.5f);
  // A texture per style: brick courses, panels or plain render.
  const float x0 = PX(-2.18f), x1 = PX(2.18f);
  // Styles 0, 3, 6 and 9 get courses, 1, 4, 7 and 10 get panels, and the rest stay plain.
  if (style % 3 == 0) {
    for (float y = top + 6.0f; y < bottom - 6.0f; y += 8.0f) c.Line({x0, y}, {x1, y}, 1.0f, Shade(wall, 0.9f));
  } else if (style % 3 == 1) {
    for (float x = x0 + 10.0f; x < x1; x += 22.0f) c.Line({x, top + 4.0f}, {x, bottom - 6.0f}, 1.0f, Shade(wall, 0.9f));
  }
  // The floor slabs between the rows of rooms, in the roof's colour.
  for (float y : {-1.52f, -3.14f}) c.Rect(x0 - 2.0f, FY(y + 0.1f), x1 - x0 + 4.0f, FY(y - 0.12f) - FY(y + 0.1f), Shade(roof, 1.1f));
  // Recesses the rooms stand in, a little larger than the rooms.
  struct Box {
    // World units with y upwards, so high becomes the upper row once it passes through FY.
    float left, right, low, high;
  };
  // Wide enough for a recess to lap over the slab under it: the middle rooms end at -3.03 - 0.06 =
  // -3.09, while the slab starts at -3.04.
  constexpr float m = 0.06f;
  // Two lower rooms, two middle rooms and one across the full width at the top. These must agree
  // with where the rooms are placed, since nothing here derives them.
  const Box boxes[] = {{-1.93f, -0.43f, -4.65f, -3.65f}, {0.43f, 1.93f, -4.65f, -3.65f}, {-1.93f, -0.43f, -3.03f, -2.03f},
                       {0.43f, 1.93f, -3.03f, -2.03f},   {-1.93f, 1.93f, -1.41f, -0.41f}};
  for (const Box& b : boxes) {
    c.RoundRect(PX(b.left - m), FY(b.high + m), PX(b.right + m) - PX(b.left - m), FY(b.low - m) - FY(b.high + m), 3.0f,
                Palette::Outline);
  }
  // The stair column between the lower rooms: a small window per floor.
  for (float y : {-4.15f, -2.53f}) {
    Plate(c, PX(-0.16f), FY(y + 0.25f), PX(0.16f) - PX(-0.16f), FY(y - 0.2f) - FY(y + 0.25f), 6.0f, Palette::Window, 1.5f);
    c.Line({PX(0.0f), FY(y + 0.22f)}, {PX(0.0f), FY(y - 0.18f)}, 1.5f, Palette::Outline);
  }
  // The plinth, with the entrance door between the lower rooms.
  c.Rect(x0, FY(-4.7f), x1 - x0, bottom - FY(-4.7f) - 2.0f, wallDark);
  c.Rect(PX(-0.2f), FY(-3.7f), PX(0.2f) - PX(-0.2f), FY(-4.7f) - FY(-3.7f), Palette::Outline);
  // Inset at the sides and top only; both rectangles end at -4.7, so the door has no sill line.
  c.Rect(PX(-0.17f), FY(-3.74f), PX(0.17f) - PX(-0.17f), FY(-4.7f) - FY(-3.74f), Palette::WoodDark);
  // The name plate under the roof, trimmed in the roof's colour.
  const float plateTop = FY(WS::PLATE_CENTER + 0.16f), plateBottom = FY(WS::PLATE_CENTER - 0.16f);
  Plate(c, PX(-1.45f), plateTop, PX(1.45f) - PX(-1.45f), plateBottom - plateTop, 6.0f, Palette::Paper, 2.0f);
  for (float x : {-1.3f, 1.3f}) Ball(c, PX(x), (plateTop + plateBottom) * 0.5f, 4.0f, roof, 1.5f);
}

Engine::ArtImage Building(int buildingId) {
  // The second modulo brings negative ids into range, where % alone would give a negative index:
  // -1 becomes 11, and 14 becomes 2.
  const int style = ((buildingId % kStyles) + kStyles) % kStyles;
  // Painted apart so that a round roof cannot spill over the facade's name plate.
  ArtCanvas roof(WS::ROOF_ART_PIXELS_WIDTH, WS::ROOF_ART_PIXELS_ROOF);
  Roof(roof, style, kRoofs[static_cast<std::size_t>(style)]);
  ArtCanvas facade(WS::ROOF_ART_PIXELS_WIDTH, WS::ROOF_ART_PIXELS_FACADE);
  Facade(facade, style, kFacades[static_cast<std::size_t>(style)], kRoofs[static_cast<std::size_t>(style)]);
  Engine::ArtImage atlas(WS::ROOF_ART_PIXELS_WIDTH, WS::ROOF_ART_PIXELS_ROOF + WS::ROOF_ART_PIXELS_FACADE);
  const Engine::ArtImage& top = roof.image();
  const Engine::ArtImage& bottom = facade.image();
  std::copy(top.rgba.begin(), top.rgba.end(), atlas.rgba.begin());
  // Both canvases share the atlas's width, so their rows can be appended whole and the facade
  // starts right after the roof's last byte. A different width would shear the picture.
  std::copy(bottom.rgba.begin(), bottom.rgba.end(), atlas.rgba.begin() + static_cast<std::ptrdiff_t>(top.rgba.size()));
  return atlas;
}

// --- The sky pieces: pale so that the day tint colours them.

Engine::ArtImage Skyline() {
  ArtCanvas c(512, 96);
  const Color tones[] = {Hex(0xC3CBE3), Hex(0xAEB8D6), Hex(0x9DA8CB)};
  float x = 0.0f;
  for (std::uint32_t i = 0; x < 512.0f; ++i) {
    // One hash feeds the whole tower, each trait from its own shift: width 6 to 16, height 28 to
    // 87, tone, antenna and the gap to the next.
    const std::uint32_t h = Hash(i + 17u);
    const float w = 6.0f + static_cast<float>(h % 11u);
    const float height = 28.0f + static_cast<float>((h >> 8) % 60u);
    const Color tone = tones[(h >> 16) % 3u];
    c.Rect(x, 96.0f - height, w, height, tone);
    // About one tower in three has an antenna. The tallest reaches 87 + 8 = 95 of the 96 rows, so
    // none is cut off.
    if ((h >> 20) % 3u == 0u) c.Rect(x + w * 0.5f - 0.5f, 96.0f - height - 8.0f, 1.0f, 8.0f, tone);
    for (float y = 96.0f - height + 6.0f; y < 92.0f; y += 9.0f) {
      // About one window in four is lit. 131 exceeds the canvas height, so no two towers share a
      // key.
      if (Hash(i * 131u + static_cast<std::uint32_t>(y)) % 4u == 0u) c.Rect(x + 2.0f, y, 2.0f, 3.0f, WithAlpha(Palette::WindowLit, 0.8f));
    }
    x += w + static_cast<float>((h >> 24) % 3u);
  }
  return c.Take();
}

Engine::ArtImage LightStrip() {
  ArtCanvas c(256, 16);
  // Both halves meet at the same alpha of 0.35, which leaves no step in the middle of the glow.
  c.VerticalGradient(0.0f, 0.0f, 256.0f, 8.0f, WithAlpha(Palette::WindowLit, 0.0f), WithAlpha(Palette::WindowLit, 0.35f));
  c.VerticalGradient(0.0f, 8.0f, 256.0f, 8.0f, WithAlpha(Palette::WindowLit, 0.35f), WithAlpha(Palette::WindowLit, 0.0f));
  return c.Take();
}

// The pavement below the street: a kerb on top, paving slabs fading into the dark.
Engine::ArtImage Ground() {
  ArtCanvas c(64, 256);
  c.Rect(0.0f, 0.0f, 64.0f, 256.0f, Palette::Street);
  c.Rect(0.0f, 0.0f, 64.0f, 6.0f, Palette::Concrete);
  c.Rect(0.0f, 6.0f, 64.0f, 2.0f, Palette::Outline);
  for (float y = 40.0f; y < 256.0f; y += 36.0f) c.Rect(0.0f, y, 64.0f, 2.0f, WithAlpha(Palette::Outline, 0.35f));
  c.Rect(31.0f, 8.0f, 2.0f, 248.0f, WithAlpha(Palette::Outline, 0.25f));
  // Comes last so that the slab joints darken together with the paving.
  c.VerticalGradient(0.0f, 96.0f, 64.0f, 160.0f, WithAlpha(Palette::Ink, 0.0f), WithAlpha(Palette::Ink, 0.7f));
  return c.Take();
}

// The same n gives the same cloud, with 3 to 5 puffs.
Engine::ArtImage Cloud(int n) {
  ArtCanvas c(192, 80);
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(n) * 7u + 3u);
  const int puffs = 3 + static_cast<int>(h % 3u);
  c.Ellipse(96.0f, 58.0f, 84.0f, 16.0f, Palette::Cloud);
  for (int k = 0; k < puffs; ++k) {
    const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(puffs);
    const float r = 18.0f + static_cast<float>((h >> (4 * k)) % 12u);
    // Radii run from 18 to 29, and the 0.6 keeps each puff dipping below the base's centre line,
    // so none floats free. With three puffs the centres are at 48, 96 and 144.
    c.Circle(24.0f + 144.0f * t, 58.0f - r * 0.6f, r, Palette::Cloud);
  }
  // A cool underside gives the puffs their volume.
  c.Ellipse(96.0f, 64.0f, 80.0f, 10.0f, Hex(0xD5DFEE, 0.9f));
  c.Ellipse(80.0f, 34.0f, 30.0f, 8.0f, Palette::Highlight);
  return c.Take();
}

Engine::ArtImage Light() {
  ArtCanvas c(24, 24);
  // Four translucent discs of radius 11, 8.5, 6 and 3.5 overlap, so the glow strengthens towards
  // the centre.
  for (int k = 0; k < 4; ++k) c.Circle(12.0f, 12.0f, 11.0f - 2.5f * static_cast<float>(k), WithAlpha(Palette::WindowLit, 0.25f));
  c.Circle(12.0f, 12.0f, 2.5f, Palette::Paper);
  return c.Take();
}

}  // namespace

void WorldBuildingArt::Register() {
  auto& library = Engine::ArtLibrary::Instance();
  // roof_N is building N - 1.
  library.RegisterFamily("roof_", [](std::string_view suffix) { return Building(LeadingNumber(suffix, 1) - 1); });
  library.Register("bg_skyline", Skyline);
  library.Register("bg_light_strip", LightStrip);
  library.Register("bg_ground", Ground);
  // A suffix without a number paints cloud 1.
  library.RegisterFamily("bg_cloud_", [](std::string_view suffix) { return Cloud(LeadingNumber(suffix, 1)); });
  library.Register("bg_light", Light);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
