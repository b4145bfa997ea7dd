/*
 * Paints the inside of a room: wallpapers made by formula, and furniture, signs and plates built
 * from fixed shapes. A wallpaper's number selects both its pattern and its colours, after which
 * the wall is worked out pixel by pixel and the floor laid below it. The other painters use plain
 * pixel coordinates on canvases of their own, each shape covering those before it. Register
 * connects all of them to the names that WorldSprites uses, except for the wallpapers, which go by
 * a prefix of their own.
 */
#include "Game/Art/WorldRoomArt.h"

#include <algorithm>
#include <array>
#include <cmath>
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
using namespace WorldPaint;

// Must match the switch in Wallpaper: seven numbered cases and the default.
constexpr int kPatterns = 8;
constexpr std::array<Color, 11> kPaper = {Palette::WallCream, Palette::WallPeach, Palette::WallMint, Palette::WallSky,
                                          Palette::WallLilac, Hex(0xF4C6CF),      Hex(0xF6E49A),      Hex(0xA9C8A0),
                                          Hex(0x8CCFC8),      Hex(0xCBC7D1),      Hex(0xD9957A)};

// A wallpaper is one room's wall: the pattern over a wooden floor strip. Every period divides
// the width, so tiles of a wide room meet without a seam.
constexpr int kWallWidth = 144;
constexpr int kWallHeight = 96;
// The floor strip is part of the wall's height, which leaves 96 - 14 = 82 rows for the pattern.
constexpr int kFloor = 14;

// The part above the next lower whole number, from 0 up to but not including 1. It gives the place
// within a repeating cell.
float Fract(float v) { return v - std::floor(v); }

// The pattern changes with each id and the colour shifts with each round of eight. Id 10 gives k
// 9, pattern 1 and hue (1 + 3) % 11 = 4. Since 3 and 11 share no factor, the first eight ids get
// eight different hues, and a pair of pattern and hue returns only after 88 ids. Zero and negative
// ids look like id 1.
Engine::ArtImage Wallpaper(int id) {
  const int k = id > 0 ? id - 1 : 0;
  const int pattern = k % kPatterns;
  const int hue = (k / kPatterns + 3 * pattern) % static_cast<int>(kPaper.size());
  const Color base = kPaper[static_cast<std::size_t>(hue)];
  const Color accent = Shade(base, 0.84f);
  // Five steps on in a ring of eleven is a different entry from the base, whatever the hue.
  const Color contrast = Shade(kPaper[static_cast<std::size_t>((hue + 5) % static_cast<int>(kPaper.size()))], 0.9f);
  ArtCanvas c(kWallWidth, kWallHeight);
  // The base has to be down first, because Blend below mixes the ink into what is already there.
  c.Fill(base);
  const float wallBottom = static_cast<float>(kWallHeight - kFloor);
  for (int y = 0; y < kWallHeight - kFloor; ++y) {
    for (int x = 0; x < kWallWidth; ++x) {
      // Samples are taken at pixel centres, so they do not fall on a cell's edge. In the stripes,
      // 0.5 to 5.5 count as inked and 6.5 to 11.5 do not: six pixels each.
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      float cover = 0.0f;
      Color ink = accent;
      switch (pattern) {
        case 0:  // stripes
          cover = Fract(fx / 12.0f) < 0.5f ? 1.0f : 0.0f;
          break;
        case 1: {  // dots
          const float dx = Fract(fx / 16.0f) * 16.0f - 8.0f, dy = Fract(fy / 16.0f) * 16.0f - 8.0f;
          // Full ink up to 2.5 pixels from the cell's centre, fading to none at 3.5, which smooths
          // the rim; a distance of 3 gives 0.5.
          cover = std::clamp(3.5f - std::hypot(dx, dy), 0.0f, 1.0f);
          ink = contrast;
          break;
        }
        case 2:  // checks
          cover = (static_cast<int>(fx / 16.0f) + static_cast<int>(fy / 16.0f)) % 2 == 0 ? 0.7f : 0.0f;
          break;
        case 3:  // diagonal bands
          cover = Fract((fx + fy) / 24.0f) < 0.35f ? 1.0f : 0.0f;
          break;
        case 4: {  // diamonds
          const float dx = std::fabs(Fract(fx / 24.0f) - 0.5f), dy = std::fabs(Fract(fy / 24.0f) - 0.5f);
          // The sum of both distances makes a square standing on its corner, reaching 0.3 * 24 =
          // 7.2 pixels from the centre.
          cover = dx + dy < 0.3f ? 1.0f : 0.0f;
          ink = contrast;
          break;
        }
        case 5: {  // chevrons
          // A zigzag offset from 6 pixels at the cell's sides to 0 in its middle. Added to the
          // height below, it bends level bands of 4.8 pixels into chevrons.
          const float tooth = std::fabs(Fract(fx / 24.0f) - 0.5f) * 12.0f;
          cover = Fract((fy + tooth) / 16.0f) < 0.3f ? 1.0f : 0.0f;
          break;
        }
        case 6: {  // plaid
          const bool across = Fract(fy / 24.0f) < 0.25f, down = Fract(fx / 24.0f) < 0.25f;
          // Crossings get full ink and single bands about half, as if two threads lay over each
          // other.
          cover = across && down ? 1.0f : (across || down ? 0.55f : 0.0f);
          ink = contrast;
          break;
        }
        default: {  // small flowers
          const float dx = Fract(fx / 24.0f) * 24.0f - 12.0f, dy = Fract(fy / 24.0f) * 24.0f - 12.0f;
          const float r = std::hypot(dx, dy);
          // The edge swings between 2 and 6 pixels five times per turn, which makes five petals.
          // The heart below has radius 2, the smallest value of that edge, so it stays inside the
          // flower.
          const float petals = 4.0f + 2.0f * std::cos(5.0f * std::atan2(dy, dx));
          cover = std::clamp(petals - r, 0.0f, 1.0f);
          ink = r < 2.0f ? Palette::Coin : contrast;
          break;
        }
      }
      if (cover > 0.0f) c.Blend(x, y, ink, cover);
    }
  }
  // A shadow under the ceiling, the skirting and the floorboards.
  c.VerticalGradient(0.0f, 0.0f, static_cast<float>(kWallWidth), 8.0f, Palette::Shadow, WithAlpha(Palette::Shadow, 0.0f));
  c.Rect(0.0f, wallBottom, static_cast<float>(kWallWidth), static_cast<float>(kFloor), Palette::Floor);
  c.Rect(0.0f, wallBottom, static_cast<float>(kWallWidth), 3.0f, Palette::WoodDark);
  // Board joints every 36 pixels, four to a tile. The first is at 0, so the spacing carries on
  // into the next tile.
  for (int x = 0; x < kWallWidth; x += 36) c.Rect(static_cast<float>(x), wallBottom + 3.0f, 1.0f, static_cast<float>(kFloor - 3), Palette::WoodDark);
  c.Rect(0.0f, wallBottom + 8.0f, static_cast<float>(kWallWidth), 1.0f, Shade(Palette::Floor, 0.85f));
  return c.Take();
}

Engine::ArtImage Bed() {
  ArtCanvas c(80, 48);
  // Painted from back to front: the blanket has to follow the mattress, and the pillow comes last.
  Plate(c, 2.0f, 8.0f, 10.0f, 38.0f, 3.0f, Palette::WoodDark);    // headboard
  Plate(c, 4.0f, 24.0f, 74.0f, 16.0f, 4.0f, Palette::Wood);        // frame
  Plate(c, 8.0f, 16.0f, 68.0f, 14.0f, 6.0f, Palette::Paper);       // mattress
  Plate(c, 28.0f, 14.0f, 50.0f, 18.0f, 6.0f, Palette::FabricBlue); // blanket
  Plate(c, 12.0f, 12.0f, 18.0f, 10.0f, 5.0f, Palette::Paper);      // pillow
  c.Rect(8.0f, 40.0f, 4.0f, 7.0f, Palette::Outline);
  c.Rect(70.0f, 40.0f, 4.0f, 7.0f, Palette::Outline);
  return c.Take();
}

Engine::ArtImage Coin() {
  ArtCanvas c(32, 32);
  Ball(c, 16.0f, 16.0f, 14.0f, Palette::Coin, 2.0f);
  c.Ring(16.0f, 16.0f, 9.0f, 2.0f, Palette::CoinDark);
  c.Rect(14.5f, 10.0f, 3.0f, 12.0f, Palette::CoinDark);
  return c.Take();
}

Engine::ArtImage Banner() {
  ArtCanvas c(96, 28);
  OutlinedTriangle(c, {2.0f, 6.0f}, {2.0f, 26.0f}, {12.0f, 16.0f}, Palette::ButtonRedDark);
  OutlinedTriangle(c, {94.0f, 6.0f}, {94.0f, 26.0f}, {84.0f, 16.0f}, Palette::ButtonRedDark);
  c.Rect(2.0f, 6.0f, 10.0f, 20.0f, Palette::ButtonRedDark);
  c.Rect(84.0f, 6.0f, 10.0f, 20.0f, Palette::ButtonRedDark);
  // Laid over the inner ends of both tails; being 4 pixels higher, it leaves their lower edge
  // showing.
  Plate(c, 8.0f, 2.0f, 80.0f, 22.0f, 4.0f, Palette::ButtonRed);
  return c.Take();
}

// Both plates share a height of 20 pixels for 0.24 units, and the widths passed in follow that
// scale: 0.72 units need 60 pixels, 0.4 about 34.
Engine::ArtImage LabelPlate(int width) {
  ArtCanvas c(width, 20);
  Plate(c, 0.5f, 0.5f, static_cast<float>(width) - 1.0f, 19.0f, 6.0f, Palette::PanelDark, 1.5f);
  return c.Take();
}

// Crossed planks and a striped tape over the room, with a padlock in the middle.
Engine::ArtImage Blockade() {
  ArtCanvas c(106, 66);
  // Both dark lines go down before either plank, so no outline cuts across the crossing. At 12
  // against 9 pixels, 1.5 stay visible on each side.
  c.Line({8.0f, 8.0f}, {98.0f, 58.0f}, 12.0f, Palette::Outline);
  c.Line({8.0f, 58.0f}, {98.0f, 8.0f}, 12.0f, Palette::Outline);
  c.Line({8.0f, 8.0f}, {98.0f, 58.0f}, 9.0f, Palette::WoodLight);
  c.Line({8.0f, 58.0f}, {98.0f, 8.0f}, 9.0f, Palette::Wood);
  Plate(c, 2.0f, 26.0f, 102.0f, 14.0f, 2.0f, Palette::Hazard, 1.5f);
  for (float x = 8.0f; x < 100.0f; x += 14.0f) c.Line({x, 38.0f}, {x + 8.0f, 28.0f}, 4.0f, Palette::Ink);
  // The shackle is a whole ring centred on the body's top edge; the body, drawn next, hides its
  // lower half.
  c.Ring(53.0f, 24.0f, 8.0f, 3.0f, Palette::Outline);
  Plate(c, 42.0f, 24.0f, 22.0f, 18.0f, 4.0f, Palette::Coin, 1.5f);
  c.Circle(53.0f, 32.0f, 2.5f, Palette::Outline);
  return c.Take();
}

}  // namespace

void WorldRoomArt::Register() {
  auto& library = Engine::ArtLibrary::Instance();
  // The number after the prefix is the id that Wallpaper takes, counted from 1.
  library.RegisterFamily("wallpaper_", [](std::string_view suffix) { return Wallpaper(LeadingNumber(suffix, 1)); });
  library.Register(WorldSprites::BED, Bed);
  library.Register(WorldSprites::COIN, Coin);
  library.Register(WorldSprites::BANNER, Banner);
  // LabelPlate needs a width, so a small lambda supplies it where the other painters are passed as
  // they are.
  library.Register(WorldSprites::STAY_FRAME, [] { return LabelPlate(60); });
  library.Register(WorldSprites::NUMBER_FRAME, [] { return LabelPlate(34); });
  library.Register(WorldSprites::BLOCKADE, Blockade);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
