/*
 * Paints a building site from empty plot to finish, plus the small figures on the roofs. The site
 * pieces are fixed drawings, one function for each registered name. The roof figures share a
 * single painter, Diorama, which works out a shape and an accent colour from the building and
 * figure numbers read out of the name. Throughout, later shapes cover earlier ones, and several
 * drawings rely on that to hide loose ends.
 */
#include "Game/Art/WorldSiteArt.h"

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
using WS = WorldSprites;
using namespace WorldPaint;

// The plot: a mound of earth behind a plank fence with a striped barrier, ground at 85% down.
Engine::ArtImage Site() {
  ArtCanvas c(304, 100);
  const float ground = 85.0f;
  // The mound is a full ellipse centred on the ground line. The street strip, painted later,
  // covers its lower half and leaves a dome.
  c.Ellipse(152.0f, ground, 140.0f, 26.0f, Palette::Outline);
  c.Ellipse(152.0f, ground, 137.0f, 23.0f, Hex(0x9A6B47));
  // Planks are 14 pixels wide on a step of 18, so the mound shows through gaps of 4. They end at
  // 87, 2 pixels below the ground line, and the street hides those ends.
  for (float x = 8.0f; x < 300.0f; x += 18.0f) Plate(c, x, 40.0f, 14.0f, ground - 38.0f, 3.0f, Palette::WoodLight, 1.5f);
  Plate(c, 4.0f, 52.0f, 296.0f, 12.0f, 2.0f, Palette::Hazard, 1.5f);
  for (float x = 10.0f; x < 296.0f; x += 16.0f) c.Line({x, 62.0f}, {x + 8.0f, 54.0f}, 3.0f, Palette::Ink);
  c.Rect(0.0f, ground, 304.0f, 15.0f, Palette::Street);
  // The cones follow the street because their feet stand 2 pixels into it.
  for (float x : {24.0f, 280.0f}) OutlinedTriangle(c, {x - 9.0f, ground + 2.0f}, {x + 9.0f, ground + 2.0f}, {x, ground - 20.0f}, Palette::ButtonOrange);
  return c.Take();
}

// The sale sign: a red header over a paper board (price at 40% down, time under it) on posts.
Engine::ArtImage SaleSign() {
  ArtCanvas c(112, 84);
  // The posts start at 56, behind the board that reaches down to 62, so they must be drawn before
  // it.
  for (float x : {26.0f, 80.0f}) Plate(c, x, 56.0f, 6.0f, 28.0f, 2.0f, Palette::WoodDark, 1.5f);
  Plate(c, 4.0f, 4.0f, 104.0f, 58.0f, 6.0f, Palette::Paper);
  Plate(c, 4.0f, 4.0f, 104.0f, 18.0f, 6.0f, Palette::ButtonRed);
  // Three dots spaced evenly about the sign's middle at 56 and centred in the header: 4 + 18 / 2 =
  // 13.
  for (float x : {40.0f, 56.0f, 72.0f}) Ball(c, x, 13.0f, 4.0f, Palette::Paper, 1.0f);
  return c.Take();
}

// Scaffolding with a crane; a dark board holds the countdown.
Engine::ArtImage Scaffold() {
  ArtCanvas c(290, 205);
  const Color pole = Palette::Metal;
  // Six poles, from 30 to 260. The steps are whole numbers, which a float holds exactly at this
  // size, so the test for equality at 260 is reliable.
  for (float x = 30.0f; x <= 260.0f; x += 46.0f) c.Line({x, 60.0f}, {x, 200.0f}, 4.0f, pole);
  for (float y = 80.0f; y <= 200.0f; y += 40.0f) {
    Plate(c, 24.0f, y - 6.0f, 242.0f, 8.0f, 2.0f, Palette::WoodLight, 1.5f);
    // Each brace spans one bay of 46 pixels, from a pole to the next. From the deck at 80 it drops
    // to 114, where the plate of the deck at 120 begins.
    for (float x = 30.0f; x < 250.0f; x += 46.0f) c.Line({x, y}, {x + 46.0f, y + 34.0f}, 2.0f, Shade(pole, 0.8f));
  }
  c.Line({250.0f, 200.0f}, {250.0f, 10.0f}, 6.0f, Palette::Hazard);
  // The jib crosses the mast near its top. The cable hangs from it at 120, and the load below is
  // centred on that same x.
  c.Line({60.0f, 14.0f}, {280.0f, 14.0f}, 5.0f, Palette::Hazard);
  c.Line({120.0f, 14.0f}, {120.0f, 58.0f}, 1.5f, Palette::Ink);
  Plate(c, 110.0f, 56.0f, 20.0f, 14.0f, 2.0f, Palette::Concrete, 1.5f);
  // Drawn last so that the cable passes behind the board and leaves the countdown a plain ground.
  // Its centre, 95 + 50 = 145, is the middle of the canvas.
  Plate(c, 95.0f, 22.0f, 100.0f, 28.0f, 7.0f, Palette::PanelDark, 2.0f);
  return c.Take();
}

Engine::ArtImage BoosterGem() {
  ArtCanvas c(40, 40);
  Ball(c, 20.0f, 20.0f, 18.0f, Palette::Paper, 2.0f);
  // The point faces down, with the flat top of the gem added above it from the same height, 17.
  OutlinedTriangle(c, {10.0f, 17.0f}, {30.0f, 17.0f}, {20.0f, 32.0f}, Palette::Gem, 1.5f);
  OutlinedTriangle(c, {14.0f, 10.0f}, {26.0f, 10.0f}, {20.0f, 17.0f}, Palette::GemDark, 1.0f);
  c.Rect(12.0f, 10.0f, 16.0f, 7.0f, Palette::Gem);
  return c.Take();
}

Engine::ArtImage BoosterAds() {
  ArtCanvas c(40, 40);
  Ball(c, 20.0f, 20.0f, 18.0f, Palette::ButtonOrange, 2.0f);
  Plate(c, 8.0f, 11.0f, 24.0f, 18.0f, 4.0f, Palette::Paper, 1.5f);
  // The average of the three corners is about 20 in both directions, so the arrow looks centred on
  // its panel.
  c.Triangle({17.0f, 15.0f}, {17.0f, 25.0f}, {25.0f, 20.0f}, Palette::ButtonOrangeDark);
  return c.Take();
}

// The finish: a burst behind a green badge with a tick.
Engine::ArtImage Finish() {
  ArtCanvas c(106, 106);
  for (int k = 0; k < 12; ++k) {
    // Twelve rays at steps of a sixth of pi, 30 degrees each, close the circle.
    const float a = static_cast<float>(k) * 3.14159265f / 6.0f;
    c.Line({53.0f, 53.0f}, {53.0f + 50.0f * std::cos(a), 53.0f + 50.0f * std::sin(a)}, 6.0f, WithAlpha(Palette::Coin, 0.75f));
  }
  // Covers the middle, where the see-through rays pile up and would look patchy. Of their 50
  // pixels, about 20 stay visible beyond the radius of 30.
  Ball(c, 53.0f, 53.0f, 30.0f, Palette::ButtonGreen, 3.0f);
  // The two strokes share the point 50, 64, which joins them into one tick.
  c.Line({40.0f, 54.0f}, {50.0f, 64.0f}, 6.0f, Palette::Paper);
  c.Line({50.0f, 64.0f}, {68.0f, 42.0f}, 6.0f, Palette::Paper);
  return c.Take();
}

// --- Rooftop dioramas: three pieces per building, in the building's accent.

constexpr std::array<Color, 12> kAccents = {Palette::RoofRed, Palette::RoofTeal, Palette::RoofNavy, Palette::RoofOlive,
                                            Hex(0x8E5BA8),    Hex(0x2F6D4F),     Hex(0xD9822B),     Hex(0x5A4A42),
                                            Hex(0xB23A5B),    Hex(0x3C7FB8),     Hex(0x6B6F78),     Hex(0xC9A227)};
// Must match the switch in Diorama: seven numbered cases and the default.
constexpr int kPieces = 8;

// 53 x 66 pixels, the foot at 75% down (the sprite's pivot).
Engine::ArtImage Diorama(int building, int figure) {
  // Buildings count from 1 in the name and from 0 here; zero or less is treated as the first.
  const int b = building > 0 ? building - 1 : 0;
  // The accents start over after twelve buildings, so building 13 has the colour of building 1.
  const Color accent = kAccents[static_cast<std::size_t>(b % static_cast<int>(kAccents.size()))];
  // Steps of three keep figures 0, 1 and 2 of one building apart: building 1 gets pieces 0, 3 and
  // 6, and building 8 gets 7, 2 and 5. Shapes repeat after eight buildings but colours after
  // twelve, so the same set in the same colour returns after 24.
  const int piece = (b + figure * 3) % kPieces;
  ArtCanvas c(53, 66);
  // 66 * 0.75. Heights below are mostly given as foot minus something, so the pieces stand on one
  // line; it has to agree with the pivot in WorldSprites::Diorama.
  const float foot = 49.5f;
  switch (piece) {
    case 0:  // a potted tree
      Plate(c, 17.0f, foot - 14.0f, 19.0f, 14.0f, 3.0f, accent);
      c.Rect(25.0f, foot - 26.0f, 3.0f, 12.0f, Palette::WoodDark);
      Ball(c, 26.5f, foot - 34.0f, 14.0f, Palette::Plant);
      break;
    case 1:  // a water tank on legs
      c.Line({16.0f, foot}, {18.0f, foot - 16.0f}, 2.5f, Palette::Outline);
      c.Line({37.0f, foot}, {35.0f, foot - 16.0f}, 2.5f, Palette::Outline);
      // The tank's lower edge is 2 pixels below the tops of the legs and hides them.
      Plate(c, 10.0f, foot - 44.0f, 33.0f, 30.0f, 8.0f, accent);
      c.Rect(12.0f, foot - 32.0f, 29.0f, 2.0f, Shade(accent, 0.75f));
      break;
    case 2:  // an antenna mast
      c.Line({26.5f, foot}, {26.5f, 4.0f}, 3.0f, Palette::Outline);
      for (float y : {14.0f, 24.0f, 34.0f}) c.Line({14.0f, y}, {39.0f, y}, 2.0f, Palette::Outline);
      Ball(c, 26.5f, 5.0f, 4.0f, Palette::ButtonRed, 1.5f);
      Plate(c, 18.0f, foot - 6.0f, 17.0f, 6.0f, 2.0f, accent, 1.5f);
      break;
    case 3:  // a satellite dish
      c.Line({26.5f, foot}, {26.5f, foot - 16.0f}, 3.0f, Palette::Outline);
      c.Ellipse(24.0f, foot - 28.0f, 18.0f, 12.0f, Palette::Outline);
      c.Ellipse(24.0f, foot - 28.0f, 15.5f, 9.5f, Palette::Metal);
      // The arm starts at the dish's centre and carries the receiver, a ball in the accent colour,
      // at its far end.
      c.Line({24.0f, foot - 28.0f}, {38.0f, foot - 40.0f}, 2.0f, Palette::Outline);
      Ball(c, 38.0f, foot - 40.0f, 3.0f, accent, 1.0f);
      break;
    case 4:  // a flag
      c.Line({14.0f, foot}, {14.0f, 6.0f}, 3.0f, Palette::Outline);
      Plate(c, 15.0f, 7.0f, 28.0f, 18.0f, 3.0f, accent);
      Ball(c, 29.0f, 16.0f, 4.0f, Palette::Paper, 1.0f);
      break;
    case 5:  // a round topiary in a box
      Plate(c, 13.0f, foot - 12.0f, 27.0f, 12.0f, 2.0f, Palette::Wood);
      Ball(c, 26.5f, foot - 24.0f, 13.0f, Palette::PlantDark);
      // The crowns overlap: the lower one reaches 37 pixels above the foot and the upper one
      // begins at 32.
      Ball(c, 26.5f, foot - 40.0f, 8.0f, Palette::Plant);
      c.Circle(26.5f, foot - 24.0f, 3.0f, accent);
      break;
    case 6:  // a star sign on a post
      c.Line({26.5f, foot}, {26.5f, foot - 22.0f}, 3.0f, Palette::Outline);
      for (int k = 0; k < 5; ++k) {
        // Starts straight up, at minus 90 degrees, and turns by 72 for each of five points. A
        // point is a triangle from the centre to a spot 6 pixels out, 0.6 radians back, and to a
        // tip 16 pixels out; the first tip is at 26.5, 6.
        const float a = -1.5707963f + static_cast<float>(k) * 1.2566371f;
        OutlinedTriangle(c, {26.5f, 22.0f}, {26.5f + 6.0f * std::cos(a - 0.6f), 22.0f + 6.0f * std::sin(a - 0.6f)},
                         {26.5f + 16.0f * std::cos(a), 22.0f + 16.0f * std::sin(a)}, Palette::Coin, 1.0f);
      }
      // Hides both the inner corners of the points and the top of the post, which ends at 27.5.
      Ball(c, 26.5f, 22.0f, 6.0f, accent, 1.0f);
      break;
    default:  // a chimney with smoke
      Plate(c, 17.0f, foot - 30.0f, 19.0f, 30.0f, 2.0f, Palette::Brick);
      Plate(c, 14.0f, foot - 34.0f, 25.0f, 7.0f, 2.0f, accent, 1.5f);
      // The puffs drift right and up while they grow: radius 4 at 28, 14, then 5 at 32, 12 and 6
      // at 36, 10.
      for (int k = 0; k < 3; ++k) c.Circle(28.0f + 4.0f * static_cast<float>(k), 10.0f - 2.0f * static_cast<float>(k) + 4.0f, 4.0f + static_cast<float>(k), WithAlpha(Palette::Paper, 0.7f));
      break;
  }
  return c.Take();
}

}  // namespace

void WorldSiteArt::Register() {
  auto& library = Engine::ArtLibrary::Instance();
  // Each name here is also the texture name of a sprite in WorldSprites, and that shared constant
  // is the only link between drawing and sprite.
  library.Register(WS::SITE, Site);
  library.Register(WS::SALE_SIGN, SaleSign);
  library.Register(WS::SCAFFOLD, Scaffold);
  library.Register(WS::BOOSTER_GEM, BoosterGem);
  library.Register(WS::BOOSTER_ADS, BoosterAds);
  library.Register(WS::FINISH, Finish);
  // "diorama_<building>.<figure>"
  library.RegisterFamily(WS::DIORAMA_PREFIX, [](std::string_view suffix) {
    // The building is read from the front of the suffix and the figure from its end, so "3.1" is
    // building 3, figure 1.
    return Diorama(LeadingNumber(suffix, 1), TrailingNumber(suffix, 0));
  });
}

}  // namespace Halvex::Vadozu::Pyrel::Art
