/*
 * Draws the flying reward in two states with one painter. Ready and Taken each make a canvas of
 * the same size and call Balloon, differing only in the flag for the gift, so the two pictures
 * line up when one replaces the other.
 */
#include "Game/Art/WorldRewardArt.h"

#include "Engine/Render/ArtLibrary.h"
#include "Game/Art/ArtCanvas.h"
#include "Game/Art/Palette.h"
#include "Game/Art/WorldPaint.h"
#include "Game/Art/WorldSprites.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using WS = WorldSprites;
using namespace WorldPaint;

// Balloon takes only its centre line from the width; its other measures are plain pixels, so a new
// size does not scale the drawing.
constexpr float kWidth = 120.0f;
constexpr float kHeight = 150.0f;

// 120 x 150 pixels: the envelope in the top two thirds, ropes, and the basket at the bottom.
void Balloon(ArtCanvas& c, bool withGift) {
  const float cx = kWidth / 2.0f;
  c.Ellipse(cx, 50.0f, 52.0f, 48.0f, Palette::Outline);
  c.Ellipse(cx, 50.0f, 49.0f, 45.0f, Palette::ButtonRed);
  // The outer stripes are shortened to follow the curve: k 0.55 gives 44 * 0.894, about 39,
  // against 44 in the middle.
  for (const float k : {-0.55f, 0.0f, 0.55f}) c.Ellipse(cx + 34.0f * k, 50.0f, 9.0f, 44.0f * (1.0f - 0.35f * k * k), Palette::Paper);
  c.Ellipse(cx - 18.0f, 30.0f, 10.0f, 14.0f, Palette::Highlight);
  OutlinedTriangle(c, {cx - 22.0f, 90.0f}, {cx + 22.0f, 90.0f}, {cx, 104.0f}, Palette::ButtonRedDark, 1.5f);
  // The ropes lean in by a tenth, from 18 to 16.2 off centre.
  for (const float x : {cx - 18.0f, cx + 18.0f}) c.Line({x, 100.0f}, {x * 0.9f + cx * 0.1f, 120.0f}, 2.0f, Palette::WoodDark);
  // The gift must come before the basket, which hides its lower part from 118 down.
  if (withGift) {
    Plate(c, cx - 14.0f, 104.0f, 28.0f, 22.0f, 3.0f, Palette::Gem, 1.5f);
    c.Rect(cx - 3.0f, 104.0f, 6.0f, 22.0f, Palette::Coin);
    Ball(c, cx - 6.0f, 103.0f, 5.0f, Palette::Coin, 1.0f);
    Ball(c, cx + 6.0f, 103.0f, 5.0f, Palette::Coin, 1.0f);
  }
  Plate(c, cx - 20.0f, 118.0f, 40.0f, 24.0f, 4.0f, Palette::Wood, 2.0f);
  c.Rect(cx - 18.0f, 124.0f, 36.0f, 3.0f, Palette::WoodDark);
}

Engine::ArtImage Ready() {
  ArtCanvas c(static_cast<int>(kWidth), static_cast<int>(kHeight));
  Balloon(c, true);
  return c.Take();
}

Engine::ArtImage Taken() {
  ArtCanvas c(static_cast<int>(kWidth), static_cast<int>(kHeight));
  Balloon(c, false);
  return c.Take();
}

}  // namespace

void WorldRewardArt::Register() {
  auto& library = Engine::ArtLibrary::Instance();
  library.Register(WS::CARRIER_READY, Ready);
  library.Register(WS::CARRIER_TAKEN, Taken);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
