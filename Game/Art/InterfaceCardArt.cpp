/*
 * Paints the cards' rarity art, rank emblems and medals in code and registers each painter under a
 * texture prefix or a full name. A rarity reaches the painters as text, the part of the texture
 * name after the prefix; RarityIndex turns it into a number, from which RarityAccent takes the
 * colour, Metal the frame's metal and Pips the number of gems. Each painter opens a canvas of the
 * size it is given, lays shapes back to front and returns the finished image with Take. The
 * painters keep no state between calls.
 */
#include "Game/Art/InterfaceCardArt.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Engine/Render/ArtLibrary.h"
#include "Game/Art/ArtCanvas.h"
#include "Game/Art/InterfacePaint.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

namespace IP = InterfacePaint;
using IS = InterfaceSprites;
using Engine::ArtImage;
using Engine::Color;

float F(int v) { return static_cast<float>(v); }

// -1 for a name that is neither a known rarity nor a number.
int RarityIndex(std::string_view rarity) {
  for (int i = 0; i < static_cast<int>(std::size(IS::RARITY_NAMES)); ++i) {
    if (rarity == IS::RARITY_NAMES[i]) return i;
  }
  int value = -1;
  const auto [end, error] = std::from_chars(rarity.data(), rarity.data() + rarity.size(), value);
  // The whole text must be one number that is not negative: "4" gives 4, while "4x", "-2", an
  // empty text and a number too big for int all give -1.
  if (error != std::errc{} || end != rarity.data() + rarity.size() || value < 0) return -1;
  return value;
}

// The frame's metal: bronze, silver and gold read as such; higher rarities take their accent.
Color Metal(std::string_view rarity) {
  // An unknown rarity is -1 and lands in the default along with 3 and up; RarityAccent then clamps
  // it to the lowest accent, here lightened by 0.3.
  switch (RarityIndex(rarity)) {
    case 0: return Palette::Hex(0xCD8A4E);
    case 1: return Palette::Metal;
    case 2: return Palette::Coin;
    default: return IP::Lighter(InterfaceCardArt::RarityAccent(rarity), 0.3f);
  }
}

// Gems along the top edge: one per rarity step, so frames tell rarities apart at a glance.
void Pips(ArtCanvas& canvas, std::string_view rarity, float y, float r) {
  // An unknown rarity still gets one gem. The row is centred: index 2 with r 7 gives 3 gems, 18.2
  // apart, starting 18.2 left of the middle.
  const int count = std::max(1, RarityIndex(rarity) + 1);
  const float step = r * 2.6f, start = F(canvas.width()) * 0.5f - step * F(count - 1) * 0.5f;
  for (int i = 0; i < count; ++i) IP::Badge(canvas, start + step * F(i), y, r, InterfaceCardArt::RarityAccent(rarity));
}

ArtImage CardBackground(int w, int h, std::string_view rarity) {
  ArtCanvas canvas(w, h);
  const Color accent = InterfaceCardArt::RarityAccent(rarity);
  canvas.RoundRect(0, 0, F(w), F(h), 18, Palette::Outline);
  canvas.VerticalGradient(4, 4, F(w) - 8, F(h) - 8, IP::Lighter(accent, 0.55f), IP::Lighter(accent, 0.15f));
  // Soft diagonal stripes.
  for (int i = -h; i < w; i += 36) {
    canvas.Line({F(i), F(h)}, {F(i + h), 0}, 10, Palette::Highlight.WithAlpha(0.12f));
  }
  // Drawn again because the stripes run across the border painted first.
  canvas.RoundRectOutline(0, 0, F(w), F(h), 18, 4, Palette::Outline);
  return canvas.Take();
}

// A frame with a clear window: the picture under it shows through.
void FrameRing(ArtCanvas& canvas, std::string_view rarity, float thickness, float radius) {
  const float w = F(canvas.width()), h = F(canvas.height());
  const Color metal = Metal(rarity);
  // The layers nest by inset, each painted over the last. With thickness 16 and radius 34, the
  // metal is 12 thick at inset 2, and the dark inner line is 2 thick at inset 13 with radius 21,
  // so its corners follow the outer ones.
  canvas.RoundRectOutline(0, 0, w, h, radius, thickness, Palette::Outline);
  canvas.RoundRectOutline(2, 2, w - 4, h - 4, radius - 2, thickness - 4, metal);
  canvas.RoundRectOutline(2, 2, w - 4, h - 4, radius - 2, 3, IP::Lighter(metal, 0.45f));
  canvas.RoundRectOutline(thickness - 3, thickness - 3, w - 2 * thickness + 6, h - 2 * thickness + 6, radius - thickness + 3, 2,
                          IP::Darker(metal, 0.35f));
}

// The ring comes first, as the name plate overlaps its sides by 4. The plate ends 14 above the
// bottom, where the ring's lower band begins, and pips of radius 7 at height 8 fit in the upper
// band, also 14 thick.
ArtImage CardFrame(int w, int h, std::string_view rarity) {
  ArtCanvas canvas(w, h);
  // Nearly square outside: the card's background fills its whole rectangle under the frame.
  FrameRing(canvas, rarity, 14, 7);
  // The name plate along the bottom.
  IP::Plate(canvas, 10, F(h) - 58, F(w) - 20, 44, 12, Metal(rarity), IP::Darker(Metal(rarity), 0.3f));
  Pips(canvas, rarity, 8, 7);
  return canvas.Take();
}

// The level plate takes the top centre, from 0.28 to 0.72 of the width, so the pips go to the
// bottom edge whether or not it is drawn.
ArtImage FacilityFrame(int w, int h, std::string_view rarity, bool withLevel) {
  ArtCanvas canvas(w, h);
  FrameRing(canvas, rarity, 16, 34);
  if (withLevel) {
    IP::Plate(canvas, F(w) * 0.28f, 2, F(w) * 0.44f, 34, 12, InterfaceCardArt::RarityAccent(rarity),
              IP::Darker(InterfaceCardArt::RarityAccent(rarity), 0.3f));
  }
  Pips(canvas, rarity, F(h) - 9, 7);
  return canvas.Take();
}

ArtImage CardFrameLevel(int w, int h, std::string_view rarity) {
  ArtCanvas canvas(w, h);
  FrameRing(canvas, rarity, 14, 22);
  IP::Plate(canvas, F(w) * 0.28f, 2, F(w) * 0.44f, 34, 12, InterfaceCardArt::RarityAccent(rarity),
            IP::Darker(InterfaceCardArt::RarityAccent(rarity), 0.3f));
  Pips(canvas, rarity, F(h) - 8, 7);
  return canvas.Take();
}

// The rarity's badge: a medal in its metal with the accent at its heart.
ArtImage RarityBadge(int w, int h, std::string_view rarity) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h)), c = s * 0.5f;
  IP::Badge(canvas, c, c, s * 0.5f - 1, Metal(rarity));
  IP::Star(canvas, c, c + s * 0.03f, s * 0.32f, s * 0.14f, InterfaceCardArt::RarityAccent(rarity));
  return canvas.Take();
}

ArtImage CardBack(int w, int h) {
  ArtCanvas canvas(w, h);
  canvas.RoundRect(0, 0, F(w), F(h), 16, Palette::Outline);
  canvas.RoundRect(5, 5, F(w) - 10, F(h) - 10, 12, Palette::PanelDark);
  for (int y = 20; y < h - 10; y += 30) {
    // Every other row shifts by half the spacing of 30: y 20 gives 20 / 30 % 2 = 0 and starts at x
    // 20, y 50 gives 1 and starts at 35.
    for (int x = 20 + (y / 30 % 2) * 15; x < w - 10; x += 30) {
      canvas.Circle(F(x), F(y), 3, Palette::Highlight.WithAlpha(0.15f));
    }
  }
  const float cx = F(w) * 0.5f, cy = F(h) * 0.5f;
  IP::Badge(canvas, cx, cy, F(w) * 0.22f, Palette::ButtonOrange);
  canvas.Line({cx - 5, cy - 16}, {cx + 8, cy - 10}, 8, Palette::Paper);
  canvas.Line({cx + 8, cy - 10}, {cx, cy + 4}, 8, Palette::Paper);
  canvas.Circle(cx, cy + 17, 5, Palette::Paper);
  canvas.RoundRectOutline(10, 10, F(w) - 20, F(h) - 20, 10, 3, Palette::ButtonOrange);
  return canvas.Take();
}

ArtImage AdsBadge(int w, int h) {
  ArtCanvas canvas(w, h);
  IP::FullPlate(canvas, F(h) * 0.4f, Palette::ButtonBlue, Palette::ButtonBlueDark);
  // Sizes come from the height alone, so on a wide badge the play sign stays at the left and the
  // rest of the plate remains free.
  const float cx = F(h) * 0.55f, cy = F(h) * 0.48f, r = F(h) * 0.24f;
  canvas.Circle(cx, cy, r + 3, Palette::Paper);
  canvas.Triangle({cx - r * 0.4f, cy - r * 0.55f}, {cx - r * 0.4f, cy + r * 0.55f}, {cx + r * 0.6f, cy}, Palette::ButtonBlueDark);
  return canvas.Take();
}

ArtImage WallpaperFrame(int w, int h, bool premium) {
  ArtCanvas canvas(w, h);
  const Color metal = premium ? Palette::Coin : Palette::WoodLight;
  canvas.RoundRectOutline(0, 0, F(w), F(h), 24, 18, Palette::Outline);
  canvas.RoundRectOutline(3, 3, F(w) - 6, F(h) - 6, 21, 12, metal);
  canvas.RoundRectOutline(3, 3, F(w) - 6, F(h) - 6, 21, 3, IP::Lighter(metal, 0.4f));
  if (premium) {
    for (const Point corner : {Point{18, 18}, Point{F(w) - 18, 18}, Point{18, F(h) - 18}, Point{F(w) - 18, F(h) - 18}}) {
      IP::Star(canvas, corner.x, corner.y, 14, 6, Palette::ButtonOrange);
    }
  }
  return canvas.Take();
}

ArtImage CollectibleRoom(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  canvas.RoundRect(s * 0.08f, s * 0.12f, s * 0.84f, s * 0.76f, 18, Palette::Outline);
  canvas.RoundRect(s * 0.1f, s * 0.14f, s * 0.8f, s * 0.56f, 14, Palette::WallPeach);
  canvas.Rect(s * 0.1f, s * 0.66f, s * 0.8f, s * 0.2f, Palette::Floor);
  canvas.RoundRect(s * 0.2f, s * 0.24f, s * 0.26f, s * 0.22f, 6, Palette::Outline);
  canvas.RoundRect(s * 0.22f, s * 0.26f, s * 0.22f, s * 0.18f, 4, Palette::Window);
  canvas.RoundRect(s * 0.5f, s * 0.52f, s * 0.34f, s * 0.18f, 8, Palette::Outline);
  canvas.RoundRect(s * 0.52f, s * 0.54f, s * 0.3f, s * 0.12f, 6, Palette::Fabric);
  canvas.RoundRect(s * 0.54f, s * 0.5f, s * 0.1f, s * 0.06f, 3, Palette::Paper);
  return canvas.Take();
}

ArtImage CollectibleBuilding(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  canvas.Ellipse(s * 0.5f, s * 0.9f, s * 0.44f, s * 0.07f, Palette::Grass);
  canvas.RoundRect(s * 0.2f, s * 0.3f, s * 0.6f, s * 0.6f, 10, Palette::Outline);
  canvas.RoundRect(s * 0.23f, s * 0.33f, s * 0.54f, s * 0.54f, 8, Palette::WallCream);
  canvas.Triangle({s * 0.5f, s * 0.06f}, {s * 0.1f, s * 0.34f}, {s * 0.9f, s * 0.34f}, Palette::Outline);
  canvas.Triangle({s * 0.5f, s * 0.1f}, {s * 0.15f, s * 0.32f}, {s * 0.85f, s * 0.32f}, Palette::RoofTeal);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Three windows of 0.12 at steps of 0.16 span 0.28 to 0.72, centred on the wall. Those with
      // an even row plus column are lit, in a checkerboard.
      const float x = s * (0.28f + 0.16f * F(col)), y = s * (0.38f + 0.16f * F(row));
      canvas.RoundRect(x, y, s * 0.12f, s * 0.11f, 3, Palette::Outline);
      canvas.RoundRect(x + 2, y + 2, s * 0.12f - 4, s * 0.11f - 4, 2, (row + col) % 2 == 0 ? Palette::WindowLit : Palette::Window);
    }
  }
  return canvas.Take();
}

// A shield per rank: its colour steps every ten ranks, and a row of pips counts within the step.
ArtImage RankEmblem(int w, int h, std::string_view suffix) {
  ArtCanvas canvas(w, h);
  int level = 0;
  // Unlike RarityIndex, this accepts trailing text and leaves level at 0 when no number can be
  // read; a negative one is raised to 0 below.
  std::from_chars(suffix.data(), suffix.data() + suffix.size(), level);
  level = std::max(level, 0);
  // Level 13 gives tier 1 and 3 pips; level 10 gives the same tier and none. Levels past the last
  // colour keep it.
  const int tier = std::min(level / 10, Palette::RARITY_COUNT - 1);
  const Color body = Palette::Rarity[tier];
  const float s = F(std::min(w, h)), c = s * 0.5f;
  const Point tl{s * 0.1f, s * 0.1f}, tr{s * 0.9f, s * 0.1f}, bottom{c, s * 0.96f};
  canvas.RoundRect(tl.x - 2, tl.y - 2, s * 0.84f, s * 0.5f, s * 0.12f, Palette::Outline);
  canvas.Triangle({tl.x - 2, s * 0.4f}, {tr.x + 2, s * 0.4f}, {bottom.x, bottom.y + 2}, Palette::Outline);
  canvas.RoundRect(tl.x + 2, tl.y + 2, s * 0.76f, s * 0.44f, s * 0.1f, body);
  canvas.Triangle({tl.x + 2, s * 0.42f}, {tr.x - 2, s * 0.42f}, {bottom.x, bottom.y - 4}, IP::Darker(body, 0.2f));
  IP::Star(canvas, c, s * 0.4f, s * 0.22f, s * 0.1f, Palette::Paper);
  const int pips = level % 10;
  for (int i = 0; i < pips; ++i) {
    // A single pip is centred on its own, since F(pips - 1) would then divide by zero; three sit
    // at 0.2, 0.5 and 0.8.
    const float x = s * 0.2f + s * 0.6f * (pips == 1 ? 0.5f : F(i) / F(pips - 1));
    canvas.Circle(x, s * 0.18f, s * 0.035f, Palette::Paper);
  }
  canvas.RoundRect(s * 0.2f, s * 0.12f, s * 0.6f, s * 0.05f, s * 0.025f, Palette::Highlight);
  return canvas.Take();
}

// A medal on two ribbon tails per title badge: its colour steps every two badges, and one to
// three stars count within the step.
ArtImage RankBadge(int w, int h, std::string_view suffix) {
  ArtCanvas canvas(w, h);
  int key = 0;
  std::from_chars(suffix.data(), suffix.data() + suffix.size(), key);
  key = std::max(key, 0);
  // Key 2 gives 2 / 2 = 1 for the colour and 2 % 3 + 1 = 3 stars; key 3 gives the same colour and
  // one star.
  const Color body = Palette::Rarity[std::min(key / 2, Palette::RARITY_COUNT - 1)];
  const float s = F(std::min(w, h)), c = s * 0.5f;
  // The ribbon tails come first, as the medal must cover their upper ends.
  canvas.Triangle({c - s * 0.3f, s * 0.55f}, {c - s * 0.05f, s * 0.55f}, {c - s * 0.28f, s * 0.98f}, IP::Darker(body, 0.3f));
  canvas.Triangle({c + s * 0.05f, s * 0.55f}, {c + s * 0.3f, s * 0.55f}, {c + s * 0.28f, s * 0.98f}, IP::Darker(body, 0.3f));
  canvas.Circle(c, s * 0.42f, s * 0.38f, Palette::Outline);
  canvas.Circle(c, s * 0.42f, s * 0.34f, body);
  canvas.Circle(c, s * 0.42f, s * 0.26f, IP::Darker(body, 0.15f));
  const int stars = key % 3 + 1;
  for (int i = 0; i < stars; ++i) {
    const float x = c + s * 0.16f * (F(i) - F(stars - 1) * 0.5f);
    IP::Star(canvas, x, s * 0.42f, s * 0.09f, s * 0.04f, Palette::Paper);
  }
  canvas.Circle(c - s * 0.14f, s * 0.24f, s * 0.05f, Palette::Highlight);
  return canvas.Take();
}

}  // namespace

Color InterfaceCardArt::RarityAccent(std::string_view rarity) {
  const int index = RarityIndex(rarity);
  // Clamping turns -1 into the lowest rarity and a number past the end into the highest, so the
  // index stays inside the table.
  return Palette::Rarity[std::clamp(index, 0, Palette::RARITY_COUNT - 1)];
}

void InterfaceCardArt::Register() {
  // A name such as card_frame_level_gold begins with card_frame_ as well, so the level families
  // need the library to pick the longer prefix.
  IP::RegisterFamily("card_bg_", CardBackground);
  IP::RegisterFamily("card_frame_", CardFrame);
  IP::RegisterFamily("card_frame_level_", CardFrameLevel);
  // RegisterFamily takes a plain function pointer, so these lambdas may capture nothing and fix
  // the flag in their body.
  IP::RegisterFamily("facility_frame_", [](int w, int h, std::string_view r) { return FacilityFrame(w, h, r, false); });
  IP::RegisterFamily("facility_frame_level_", [](int w, int h, std::string_view r) { return FacilityFrame(w, h, r, true); });
  IP::RegisterFamily("rarity_", RarityBadge);
  IP::RegisterFamily(IS::RANK_EMBLEM_PREFIX, RankEmblem);
  IP::RegisterFamily(IS::RANK_BADGE_PREFIX, RankBadge);
  IP::RegisterNamed("gacha_card_back", CardBack);
  IP::RegisterNamed("gacha_ads_badge", AdsBadge);
  IP::RegisterNamed("wallpaper_frame", [](int w, int h) { return WallpaperFrame(w, h, false); });
  IP::RegisterNamed("wallpaper_frame_premium", [](int w, int h) { return WallpaperFrame(w, h, true); });
  IP::RegisterNamed("collectible_room", CollectibleRoom);
  IP::RegisterNamed("collectible_building", CollectibleBuilding);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
