/*
 * Paints the interface's plates, buttons, bars, badges and icons in code and registers a painter
 * for each under its texture name. Register passes a name and a painter to Add, which looks up the
 * size in InterfaceSprites and gives Engine::ArtLibrary a function that needs no arguments. Two
 * families, the tap splashes and the tab icons, are registered by prefix instead and choose their
 * picture from the rest of the name. Painters layer shapes from back to front, so the order of the
 * calls is part of each picture. They share no changing state; each one fills its own canvas and
 * returns the image taken from it.
 */
#include "Game/Art/InterfaceWidgetArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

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

using SizedPainter = std::function<ArtImage(int w, int h)>;

float F(int v) { return static_cast<float>(v); }

// The corner radius is 0.3 of the shorter side, 14.4 on a 96 x 48 button. With the plate's 1 pixel
// inset the corner ends at 15.4, inside the slicing border of 20, so stretching does not distort
// it.
ArtImage ButtonArt(int w, int h, Color body, Color lip) {
  ArtCanvas canvas(w, h);
  IP::FullPlate(canvas, F(std::min(w, h)) * 0.3f, body, lip);
  return canvas.Take();
}

// Three nested plates form the outline, the edge and the body. Each radius shrinks by as much as
// its plate is inset, which keeps the corners concentric: 28.8, 25.8 and 21.8 at 96 x 96.
ArtImage PanelArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.3f;
  canvas.RoundRect(1, 1, F(w) - 2, F(h) - 2, r, Palette::Outline);
  canvas.RoundRect(4, 4, F(w) - 8, F(h) - 8, r - 3, Palette::PanelEdge);
  // The height loses 18 rather than 16, so the edge colour shows 6 pixels deep below the body and
  // 4 on the other sides.
  canvas.RoundRect(8, 8, F(w) - 16, F(h) - 18, r - 7, Palette::Panel);
  // The light band starts and ends one radius in, so it stays on the straight part of the top.
  canvas.RoundRect(r, 10, F(w) - 2 * r, 5, 2.5f, Palette::Highlight);
  return canvas.Take();
}

ArtImage DarkPlateArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(std::min(w, h)) * 0.38f;
  canvas.RoundRect(0, 0, F(w), F(h), r, Palette::Outline.WithAlpha(0.9f));
  canvas.RoundRect(3, 3, F(w) - 6, F(h) - 6, r - 3, Palette::PanelDark.WithAlpha(0.92f));
  // The band is inset by 0.7 of the radius on both sides, hence 1.4 off the width. At 48 wide it
  // runs from about 12.8 to 35.2.
  canvas.RoundRect(r * 0.7f, 5, F(w) - 1.4f * r, 3, 1.5f, Palette::Highlight.WithAlpha(0.2f));
  return canvas.Take();
}

// A tab: rounded on top, square at the bottom where it meets the bar.
ArtImage TabArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(w) * 0.28f;
  // The plate is made one radius taller than the canvas, which pushes its lower corners out of the
  // picture. At 96 x 96 the radius is 26.88, and the lower rounding would begin at y 97, just past
  // the bottom edge.
  canvas.RoundRect(1, 1, F(w) - 2, F(h) + r, r, Palette::Outline);
  canvas.RoundRect(4, 4, F(w) - 8, F(h) + r, r - 3, Palette::PanelEdge);
  canvas.RoundRect(7, 7, F(w) - 14, F(h) + r, r - 6, Palette::Panel);
  canvas.RoundRect(r, 10, F(w) - 2 * r, 5, 2.5f, Palette::Highlight);
  return canvas.Take();
}

// Runs past the bottom edge like the tab, but takes its radius from the height, which is the short
// side here: 16.2 at 96 x 36.
ArtImage HandleArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float r = F(h) * 0.45f;
  canvas.RoundRect(1, 1, F(w) - 2, F(h) + r, r, Palette::Outline);
  canvas.RoundRect(4, 4, F(w) - 8, F(h) + r, r - 3, Palette::PanelEdge);
  // The grip is a fixed 28 x 6 pixels, centred by subtracting half of each from the middle.
  canvas.RoundRect(F(w) * 0.5f - 14, F(h) * 0.5f - 3, 28, 6, 3, Palette::WoodDark);
  return canvas.Take();
}

// The radius is half the height, so the ends are round. `dark` fills the inside first and `body`
// is laid over it 3 pixels shorter, which leaves a lip along the bottom: at 20 high, the body
// covers y 2 to 15 and the lip y 15 to 18.
ArtImage BarArt(int w, int h, Color body, Color dark) {
  ArtCanvas canvas(w, h);
  const float r = F(h) * 0.5f;
  canvas.RoundRect(0, 0, F(w), F(h), r, Palette::Outline);
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 4, r - 2, dark);
  canvas.RoundRect(2, 2, F(w) - 4, F(h) - 7, r - 2, body);
  canvas.RoundRect(r, 4, F(w) - 2 * r, 3, 1.5f, Palette::Highlight);
  return canvas.Take();
}

// Paints only the red plate; no lettering is part of the picture.
ArtImage LabelNewArt(int w, int h) { return ButtonArt(w, h, Palette::ButtonRed, Palette::ButtonRedDark); }

ArtImage EntryHeaderArt(int w, int h) {
  ArtCanvas canvas(w, h);
  // At 50 high the radius is 20, and the 1 pixel inset brings the corner to 21, just within the
  // slicing border of 22. A larger factor would let the stretching reach the curve.
  IP::FullPlate(canvas, F(h) * 0.4f, Palette::WoodLight, Palette::WoodDark);
  return canvas.Take();
}

ArtImage RoomCardArt(int w, int h) {
  ArtCanvas canvas(w, h);
  // A fixed radius, tied to the border of 22 listed for the card: the corner ends at 1 + 18 = 19.
  // Change the two together.
  const float r = 18;
  canvas.RoundRect(1, 1, F(w) - 2, F(h) - 2, r, Palette::Outline.WithAlpha(0.85f));
  // Dark, so that the white labels of the entry read on it.
  canvas.RoundRect(4, 4, F(w) - 8, F(h) - 8, r - 3, Palette::PanelDark.WithAlpha(0.88f));
  canvas.RoundRect(r, 6, F(w) - 2 * r, 4, 2, Palette::Highlight.WithAlpha(0.15f));
  return canvas.Take();
}

ArtImage CloseArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float c = F(w) * 0.5f, r = F(std::min(w, h)) * 0.5f - 1;
  IP::Badge(canvas, c, F(h) * 0.5f, r, Palette::ButtonRed);
  // `k` is half the extent of the cross and `t` its stroke. At 60 x 60 the radius is 29, giving
  // about 11 and 6.4; the floor of 3 takes over only for radii under about 13.6.
  const float k = r * 0.38f, t = std::max(3.0f, r * 0.22f);
  canvas.Line({c - k, F(h) * 0.5f - k}, {c + k, F(h) * 0.5f + k}, t, Palette::Paper);
  canvas.Line({c + k, F(h) * 0.5f - k}, {c - k, F(h) * 0.5f + k}, t, Palette::Paper);
  return canvas.Take();
}

ArtImage RenameArt(int w, int h) {
  ArtCanvas canvas(w, h);
  IP::FullPlate(canvas, F(h) * 0.3f, Palette::ButtonBlue, Palette::ButtonBlueDark);
  // A pencil across the button.
  const Point tip{F(w) * 0.3f, F(h) * 0.68f}, end{F(w) * 0.7f, F(h) * 0.28f};
  canvas.Line(tip, end, F(h) * 0.22f, Palette::Outline);
  // The coloured shaft starts 3 pixels in from the tip, so the dark line beneath stays visible
  // there as the pencil's point. At 40 high the strokes are 8.8 and 5.6 wide, leaving 1.6 of
  // outline on either side.
  canvas.Line({tip.x + 3, tip.y - 3}, end, F(h) * 0.14f, Palette::Hazard);
  canvas.Circle(tip.x, tip.y, 2.5f, Palette::Outline);
  return canvas.Take();
}

ArtImage NotificationArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float c = F(w) * 0.5f, r = F(std::min(w, h)) * 0.5f - 1;
  IP::Badge(canvas, c, F(h) * 0.5f, r, Palette::ButtonRed);
  // A stroke and a dot make an exclamation mark. Their thicknesses are plain pixels chosen against
  // the listed 28 x 28, so they do not grow if that size changes.
  canvas.Line({c, F(h) * 0.3f}, {c, F(h) * 0.55f}, 3.5f, Palette::Paper);
  canvas.Circle(c, F(h) * 0.72f, 2.2f, Palette::Paper);
  return canvas.Take();
}

// Points left; the right arrow is the same picture mirrored.
ArtImage SideArrowArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const Point tip{4, F(h) * 0.5f}, top{F(w) - 6, 5}, bottom{F(w) - 6, F(h) - 5};
  // The outline is the same triangle with its corners pushed outwards. At 60 x 80 it spans x 1 to
  // 57 and y 1 to 79, so it still fits the canvas.
  canvas.Triangle({tip.x - 3, tip.y}, {top.x + 3, top.y - 4}, {bottom.x + 3, bottom.y + 4}, Palette::Outline);
  canvas.Triangle(tip, top, bottom, Palette::Hazard);
  // The highlight ends at 0.45 of the height, above the middle line, so only the upper half of the
  // arrow looks lit.
  canvas.Triangle({tip.x + 8, tip.y - 2}, {top.x - 3, top.y + 8}, {top.x - 3, F(h) * 0.45f}, Palette::Highlight);
  return canvas.Take();
}

ArtImage GlowArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float cx = F(w) * 0.5f, cy = F(h) * 0.5f, r = F(std::min(w, h)) * 0.5f;
  const float pi = 3.14159265f;
  for (int i = 0; i < 12; ++i) {
    // Angles are in degrees clockwise from up, which is why x uses the sine and y subtracts the
    // cosine. Twelve rays stand 30 degrees apart and are 12 wide, leaving gaps of 18: ray 0 covers
    // -6 to 6 and ray 3, pointing right, 84 to 96.
    const float a0 = (F(i) * 30.0f - 6.0f) * pi / 180.0f, a1 = (F(i) * 30.0f + 6.0f) * pi / 180.0f;
    canvas.Triangle({cx, cy}, {cx + std::sin(a0) * r, cy - std::cos(a0) * r}, {cx + std::sin(a1) * r, cy - std::cos(a1) * r},
                    Palette::WindowLit.WithAlpha(0.55f));
  }
  // The discs overlap, with radii of 24, 18, 12 and 6 at 100 x 100. The centre lies under all four
  // and the outer part under one, so the glow thins outwards in steps.
  for (int i = 4; i > 0; --i) canvas.Circle(cx, cy, r * 0.12f * F(i), Palette::WindowLit.WithAlpha(0.18f));
  return canvas.Take();
}

ArtImage BacklightArt(int w, int h) {
  ArtCanvas canvas(w, h);
  // Six concentric ellipses build a soft falloff from one faint colour. The largest touches the
  // canvas edges and the smallest is a sixth of its size, so the middle is covered six times.
  for (int i = 6; i > 0; --i) {
    const float k = F(i) / 6.0f;
    canvas.Ellipse(F(w) * 0.5f, F(h) * 0.5f, F(w) * 0.5f * k, F(h) * 0.5f * k, Palette::WindowLit.WithAlpha(0.16f));
  }
  return canvas.Take();
}

ArtImage GemBadgeArt(int w, int h) {
  ArtCanvas canvas(w, h);
  // A plate hanging from the top edge, with the gem on its left.
  IP::Plate(canvas, 2, F(h) * 0.3f, F(w) - 4, F(h) * 0.5f, F(h) * 0.2f, Palette::PanelDark, IP::Darker(Palette::PanelDark, 0.4f));
  // The gem is placed by height alone, so a wider canvas would leave it at the left. Its centre at
  // 0.55 is the middle of the plate, which spans 0.3 to 0.8.
  IP::Gem(canvas, F(h) * 0.42f, F(h) * 0.55f, F(h) * 0.3f);
  return canvas.Take();
}

ArtImage BadgeArrowArt(int w, int h) {
  ArtCanvas canvas(w, h);
  // The arrow runs from the bottom to the top, and its head is at the second point, so it points
  // up.
  IP::Arrow(canvas, {F(w) * 0.5f, F(h) - 3}, {F(w) * 0.5f, 2}, F(w) * 0.3f, Palette::ButtonGreen);
  return canvas.Take();
}

// A little house on a round badge: the game's mark.
ArtImage LogoArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float cx = F(w) * 0.5f, cy = F(h) * 0.5f, r = F(std::min(w, h)) * 0.5f - 2;
  canvas.Circle(cx, cy, r, Palette::Outline);
  canvas.Circle(cx, cy, r - 6, Palette::SkyDusk);
  canvas.Ellipse(cx, cy + r * 0.2f, r - 6, r * 0.75f, Palette::SkyDay);
  canvas.Ellipse(cx, cy + r * 0.72f, r * 0.68f, r * 0.16f, Palette::Grass);
  // At 200 x 200 the radius is 98, which makes the house about 88 wide and 74 high with its top
  // left corner near (56, 95). The roof, the windows and their spacing are measured from these
  // values.
  const float bw = r * 0.9f, bh = r * 0.75f, bx = cx - bw * 0.5f, by = cy - r * 0.05f;
  canvas.RoundRect(bx - 4, by - 4, bw + 8, bh + 8, 6, Palette::Outline);
  canvas.RoundRect(bx, by, bw, bh, 4, Palette::WallCream);
  // The roof goes on after the walls to cover their top edge. Its outline reaches 4 pixels lower
  // than the red part, which leaves a dark line under the eaves.
  canvas.Triangle({cx, cy - r * 0.72f}, {bx - r * 0.2f, by + 4}, {bx + bw + r * 0.2f, by + 4}, Palette::Outline);
  canvas.Triangle({cx, cy - r * 0.6f}, {bx - r * 0.1f, by}, {bx + bw + r * 0.1f, by}, Palette::RoofRed);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      // Columns are half the house's width apart and windows 0.3 wide, so 0.2 lies between them;
      // rows step by 0.42 of the height. The upper row is lit and the lower one is not.
      const float wx = bx + bw * (0.14f + 0.5f * F(col)), wy = by + bh * (0.12f + 0.42f * F(row));
      canvas.RoundRect(wx, wy, bw * 0.3f, bh * 0.3f, 3, Palette::Outline);
      canvas.RoundRect(wx + 2, wy + 2, bw * 0.3f - 4, bh * 0.3f - 4, 2, row == 0 ? Palette::WindowLit : Palette::Window);
    }
  }
  IP::Star(canvas, cx + r * 0.55f, cy - r * 0.5f, r * 0.2f, r * 0.09f, Palette::Coin);
  return canvas.Take();
}

// Used for both "icon_coin" and "effect_coin"; the listed sizes of 48 and 40 give radii of 23 and
// 19.
ArtImage CoinArt(int w, int h) {
  ArtCanvas canvas(w, h);
  IP::Coin(canvas, F(w) * 0.5f, F(h) * 0.5f, F(std::min(w, h)) * 0.5f - 1);
  return canvas.Take();
}

ArtImage GemArt(int w, int h) {
  ArtCanvas canvas(w, h);
  IP::Gem(canvas, F(w) * 0.5f, F(h) * 0.5f, F(std::min(w, h)) * 0.45f);
  return canvas.Take();
}

ArtImage IncomeArt(int w, int h) {
  ArtCanvas canvas(w, h);
  // Like the other icons measured by `s` alone, this one places everything from the top left in
  // fractions of the shorter side. That fills the canvas only when it is square, as the listed
  // sizes of these icons are.
  const float s = F(std::min(w, h));
  IP::Coin(canvas, s * 0.4f, s * 0.6f, s * 0.36f);
  // Drawn after the coin because the shaft overlaps the coin's right edge slightly.
  IP::Arrow(canvas, {s * 0.78f, s * 0.92f}, {s * 0.78f, s * 0.1f}, s * 0.12f, Palette::ButtonGreen);
  return canvas.Take();
}

// A clock face whose hands have run ahead, with the arrow of time going round it.
ArtImage TimeSkipArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  const float c = s * 0.5f;
  canvas.Circle(c, c, s * 0.42f, Palette::Outline);
  canvas.Circle(c, c, s * 0.36f, Palette::Paper);
  canvas.Line({c, c}, {c, c - s * 0.26f}, s * 0.07f, Palette::Ink);
  // The second hand points right and a little down, just past the three o'clock position, while
  // the first stands straight up.
  canvas.Line({c, c}, {c + s * 0.2f, c + s * 0.08f}, s * 0.07f, Palette::Ink);
  canvas.Circle(c, c, s * 0.05f, Palette::ButtonOrange);
  canvas.Triangle({s * 0.78f, s * 0.02f}, {s * 0.98f, s * 0.22f}, {s * 0.72f, s * 0.28f}, Palette::ButtonGreen);
  return canvas.Take();
}

// A framed picture: a patterned wall in a wooden frame.
ArtImage WallpaperArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  canvas.RoundRect(s * 0.08f, s * 0.12f, s * 0.84f, s * 0.76f, s * 0.06f, Palette::Outline);
  canvas.RoundRect(s * 0.12f, s * 0.16f, s * 0.76f, s * 0.68f, s * 0.04f, Palette::Wood);
  canvas.Rect(s * 0.2f, s * 0.24f, s * 0.6f, s * 0.52f, Palette::WallMint);
  for (int stripe = 0; stripe < 3; ++stripe) {
    // The stripes begin at 0.26, 0.44 and 0.62 of the side and are as tall as the wall, so they
    // stay within its span of 0.2 to 0.8 and never touch the frame.
    canvas.Rect(s * (0.26f + 0.18f * F(stripe)), s * 0.24f, s * 0.07f, s * 0.52f, Palette::WallSky);
  }
  canvas.Circle(s * 0.66f, s * 0.38f, s * 0.07f, Palette::Coin);
  return canvas.Take();
}

// A fingertip pressing, with rings where it lands.
ArtImage TapArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  canvas.Ring(s * 0.4f, s * 0.36f, s * 0.3f, s * 0.06f, Palette::Paper);
  canvas.Ring(s * 0.4f, s * 0.36f, s * 0.18f, s * 0.06f, Palette::Paper);
  // The finger is two strokes between the same points, 0.3 and 0.2 of the side thick, so 0.05 of
  // outline shows on each side: 2.4 pixels at 48. It comes after the rings so that it covers them.
  canvas.Line({s * 0.45f, s * 0.42f}, {s * 0.72f, s * 0.9f}, s * 0.3f, Palette::Outline);
  canvas.Line({s * 0.45f, s * 0.42f}, {s * 0.72f, s * 0.9f}, s * 0.2f, Palette::SkinLight);
  return canvas.Take();
}

ArtImage SettingsArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  IP::Badge(canvas, s * 0.5f, s * 0.5f, s * 0.5f - 1, Palette::ButtonBlue);
  IP::Gear(canvas, s * 0.5f, s * 0.5f, s * 0.36f, Palette::Paper);
  return canvas.Take();
}

ArtImage RankArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  // The centre sits at 0.53 because a star with its tip up reaches less far down than up. With a
  // radius of 0.48 the tip is at 0.05, while the lower points end near 0.92, so the margins come
  // out nearly even.
  IP::Star(canvas, s * 0.5f, s * 0.53f, s * 0.48f, s * 0.22f, Palette::Outline);
  IP::Star(canvas, s * 0.5f, s * 0.53f, s * 0.4f, s * 0.17f, Palette::Coin);
  return canvas.Take();
}

// A boost plate: its kind's icon and one chevron, or two when both boosts run.
ArtImage BoostArt(int w, int h, bool tap, bool both) {
  ArtCanvas canvas(w, h);
  IP::FullPlate(canvas, F(h) * 0.45f, tap ? Palette::ButtonBlue : Palette::ButtonGreen,
                tap ? Palette::ButtonBlueDark : Palette::ButtonGreenDark);
  // The icon is centred half a height in from the left. At 96 x 40 it has a radius of 13.6 and
  // ends at x 33.6, well short of the chevrons.
  const float r = F(h) * 0.34f;
  if (tap) {
    IP::Badge(canvas, F(h) * 0.5f, F(h) * 0.5f, r, Palette::Paper);
    canvas.Circle(F(h) * 0.5f, F(h) * 0.5f, r * 0.4f, Palette::ButtonBlueDark);
  } else {
    IP::Coin(canvas, F(h) * 0.5f, F(h) * 0.5f, r);
  }
  const int chevrons = both ? 2 : 1;
  for (int i = 0; i < chevrons; ++i) {
    // Chevrons are placed from the right edge inwards. At 96 x 40 the first is centred at x 78 and
    // the second at 61.2; each reaches 7 pixels to both sides, so their centre lines stay apart.
    // The middle point is the higher one, so they point up.
    const float x = F(w) - F(h) * 0.45f - F(i) * F(h) * 0.42f, y = F(h) * 0.52f;
    canvas.Line({x - 7, y + 5}, {x, y - 4}, 4.5f, Palette::Paper);
    canvas.Line({x, y - 4}, {x + 7, y + 5}, 4.5f, Palette::Paper);
  }
  return canvas.Take();
}

ArtImage InviteArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  IP::Badge(canvas, s * 0.5f, s * 0.5f, s * 0.5f - 1, Palette::ButtonGreen);
  canvas.Circle(s * 0.42f, s * 0.36f, s * 0.13f, Palette::Paper);
  canvas.Ellipse(s * 0.42f, s * 0.7f, s * 0.22f, s * 0.14f, Palette::Paper);
  // Two strokes of equal length crossing at (0.72, 0.46) make a plus sign beside the person.
  canvas.Line({s * 0.72f, s * 0.34f}, {s * 0.72f, s * 0.58f}, s * 0.08f, Palette::Paper);
  canvas.Line({s * 0.6f, s * 0.46f}, {s * 0.84f, s * 0.46f}, s * 0.08f, Palette::Paper);
  return canvas.Take();
}

// A money bag left behind by the last tenant.
ArtImage LeftoverArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  // Both outline shapes go down before either fill. Painting the bag completely before its neck
  // would leave a dark edge across the place where they join.
  canvas.Ellipse(s * 0.5f, s * 0.64f, s * 0.4f, s * 0.33f, Palette::Outline);
  canvas.Triangle({s * 0.5f, s * 0.36f}, {s * 0.28f, s * 0.08f}, {s * 0.72f, s * 0.08f}, Palette::Outline);
  canvas.Ellipse(s * 0.5f, s * 0.64f, s * 0.34f, s * 0.27f, Palette::WoodLight);
  canvas.Triangle({s * 0.5f, s * 0.36f}, {s * 0.34f, s * 0.13f}, {s * 0.66f, s * 0.13f}, Palette::WoodLight);
  // The cord hides the seam at the neck, where the two fills barely meet: the upper one ends at
  // 0.36 and the lower one starts at 0.37.
  canvas.Line({s * 0.38f, s * 0.37f}, {s * 0.62f, s * 0.37f}, s * 0.07f, Palette::WoodDark);
  IP::Coin(canvas, s * 0.5f, s * 0.66f, s * 0.16f);
  return canvas.Take();
}

// A ring with a gap and an arrow head: the sync mark.
ArtImage LoadingArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float cx = F(w) * 0.5f, cy = F(h) * 0.5f, r = F(std::min(w, h)) * 0.36f, t = F(std::min(w, h)) * 0.12f;
  canvas.Ring(cx, cy, r + 2, t + 4, Palette::Outline);
  canvas.Ring(cx, cy, r, t, Palette::Paper);
  // The gap must be cut after both rings and before the arrow head, because the head stands in the
  // same upper right area. At 80 x 80 that area starts at x 41 and reaches down to about y 30.
  canvas.FadeRect(cx + 1, 0, F(w) * 0.5f, cy - r * 0.35f, 0.0f);
  canvas.Triangle({cx + 1, cy - r - t * 1.6f}, {cx + 1, cy - r + t * 1.6f}, {cx + t * 2.2f, cy - r}, Palette::Paper);
  return canvas.Take();
}

// A splash of rays; the variants turn and thin the rays so that taps in a row differ.
ArtImage TapEffectArt(int w, int h, int variant) {
  ArtCanvas canvas(w, h);
  const float cx = F(w) * 0.5f, cy = F(h) * 0.5f, r = F(std::min(w, h)) * 0.5f - 2;
  // The remainder is taken before the doubling, so variants 0, 1 and 2 have 6, 8 and 10 rays and
  // variant 3 has 6 again. Each variant also turns the splash by 17 degrees more than the one
  // before.
  const int rays = 6 + variant % 3 * 2;
  const float turn = F(variant) * 17.0f, pi = 3.14159265f;
  for (int i = 0; i < rays; ++i) {
    const float a = (turn + 360.0f * F(i) / F(rays)) * pi / 180.0f;
    // Rays run from 0.45 to 0.92 of the radius, which leaves the middle free for the ring at 0.32.
    const Point from{cx + std::sin(a) * r * 0.45f, cy - std::cos(a) * r * 0.45f};
    const Point to{cx + std::sin(a) * r * 0.92f, cy - std::cos(a) * r * 0.92f};
    // Odd variants have rays 4 pixels thick, even ones 5.
    canvas.Line(from, to, 5.0f - F(variant % 2), Palette::Paper);
  }
  canvas.Ring(cx, cy, r * 0.32f, 3.0f, Palette::Coin);
  return canvas.Take();
}

// The tab icons: room (a door), tenants (a person), facilities (a lamp), shop (a gem).
ArtImage TabIconArt(int w, int h, std::string_view which) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  // The suffix must match exactly. Whatever is not "tenant", "facility" or "shop", an empty suffix
  // included, falls through to the door.
  if (which == "tenant") {
    canvas.Circle(s * 0.5f, s * 0.32f, s * 0.2f, Palette::Outline);
    canvas.Ellipse(s * 0.5f, s * 0.8f, s * 0.36f, s * 0.22f, Palette::Outline);
    canvas.Circle(s * 0.5f, s * 0.32f, s * 0.15f, Palette::SkinLight);
    canvas.Ellipse(s * 0.5f, s * 0.8f, s * 0.31f, s * 0.17f, Palette::FabricBlue);
  } else if (which == "facility") {
    canvas.Triangle({s * 0.5f, s * 0.08f}, {s * 0.14f, s * 0.55f}, {s * 0.86f, s * 0.55f}, Palette::Outline);
    canvas.Triangle({s * 0.5f, s * 0.15f}, {s * 0.22f, s * 0.51f}, {s * 0.78f, s * 0.51f}, Palette::Fabric);
    canvas.Rect(s * 0.44f, s * 0.5f, s * 0.12f, s * 0.34f, Palette::Outline);
    canvas.RoundRect(s * 0.26f, s * 0.82f, s * 0.48f, s * 0.12f, s * 0.05f, Palette::Outline);
  } else if (which == "shop") {
    IP::Gem(canvas, s * 0.5f, s * 0.52f, s * 0.42f);
  } else {
    canvas.RoundRect(s * 0.2f, s * 0.06f, s * 0.6f, s * 0.9f, s * 0.08f, Palette::Outline);
    // The door and its outline both end at 0.96 of the side, so no dark line runs along the
    // bottom.
    canvas.RoundRect(s * 0.26f, s * 0.12f, s * 0.48f, s * 0.84f, s * 0.05f, Palette::Wood);
    canvas.RoundRect(s * 0.32f, s * 0.2f, s * 0.36f, s * 0.3f, s * 0.03f, Palette::WoodLight);
    canvas.Circle(s * 0.64f, s * 0.58f, s * 0.05f, Palette::Coin);
  }
  return canvas.Take();
}

// The layout is looked up once, here, and captured by value along with the painter, so the stored
// function needs nothing from the caller later. A new picture needs a row in the layout table
// first, or it is painted at the default 64 x 64.
void Add(std::string_view name, const SizedPainter& painter) {
  const IS::Layout layout = IS::Find(name);
  Engine::ArtLibrary::Instance().Register(std::string(name), [painter, layout] { return painter(layout.width, layout.height); });
}

// A painter is handed only a size, so the two colours travel inside the returned function as
// copies.
SizedPainter Button(Color body, Color lip) {
  return [body, lip](int w, int h) { return ButtonArt(w, h, body, lip); };
}

}  // namespace

// Names with a fixed picture go through Add. Painters that need more than a size are wrapped in
// small lambdas that fill in their colours or flags.
void InterfaceWidgetArt::Register() {
  Add(IS::PANEL, PanelArt);
  Add(IS::PANEL_DARK, DarkPlateArt);
  Add(IS::BUTTON_GREEN, Button(Palette::ButtonGreen, Palette::ButtonGreenDark));
  Add(IS::BUTTON_ORANGE, Button(Palette::ButtonOrange, Palette::ButtonOrangeDark));
  Add(IS::BUTTON_BLUE, Button(Palette::ButtonBlue, Palette::ButtonBlueDark));
  Add(IS::BUTTON_GREY, Button(Palette::ButtonGrey, Palette::ButtonGreyDark));
  Add(IS::BUTTON_RED, Button(Palette::ButtonRed, Palette::ButtonRedDark));
  Add("button_cost_disabled", Button(Palette::ButtonGrey, Palette::ButtonGreyDark));
  Add("button_cost_enabled", Button(Palette::ButtonGreen, Palette::ButtonGreenDark));
  Add("button_action_enabled", Button(Palette::ButtonOrange, Palette::ButtonOrangeDark));
  Add(IS::TAB, TabArt);
  Add(IS::HANDLE, HandleArt);
  Add(IS::BAR_BACK, [](int w, int h) { return BarArt(w, h, IP::Darker(Palette::PanelDark, 0.1f), Palette::Ink); });
  Add(IS::BAR_FILL, [](int w, int h) { return BarArt(w, h, Palette::ButtonGreen, Palette::ButtonGreenDark); });
  Add(IS::BAR_FILL_GOLD, [](int w, int h) { return BarArt(w, h, Palette::Coin, Palette::CoinDark); });
  // The body is pure white so that tinting the image gives the tint itself; the grey lip comes out
  // as a darker shade of it.
  Add(IS::BAR_FILL_WHITE, [](int w, int h) { return BarArt(w, h, Engine::Color::White(), Palette::ButtonGrey); });
  Add(IS::ENTRY_HEADER, EntryHeaderArt);
  Add(IS::ROOM_CARD, RoomCardArt);
  Add(IS::LABEL_NEW, LabelNewArt);
  Add(IS::BUTTON_CLOSE, CloseArt);
  Add(IS::BUTTON_RENAME, RenameArt);
  Add(IS::NOTIFICATION, NotificationArt);
  Add(IS::SIDE_ARROW, SideArrowArt);
  Add(IS::GLOW, GlowArt);
  Add(IS::BACKLIGHT, BacklightArt);
  Add(IS::GEM_BADGE, GemBadgeArt);
  Add(IS::BADGE_ARROW, BadgeArrowArt);
  Add(IS::LOGO, LogoArt);
  Add(IS::ICON_COIN, CoinArt);
  Add("effect_coin", CoinArt);
  Add(IS::ICON_GEM, GemArt);
  Add(IS::ICON_INCOME, IncomeArt);
  Add(IS::ICON_TAP, TapArt);
  Add(IS::ICON_SETTINGS, SettingsArt);
  Add(IS::ICON_RANK, RankArt);
  Add(IS::ICON_TIME_SKIP, TimeSkipArt);
  Add(IS::ICON_WALLPAPER, WallpaperArt);
  Add("boost_income", [](int w, int h) { return BoostArt(w, h, false, false); });
  Add("boost_income_both", [](int w, int h) { return BoostArt(w, h, false, true); });
  Add("boost_tap", [](int w, int h) { return BoostArt(w, h, true, false); });
  Add("boost_tap_both", [](int w, int h) { return BoostArt(w, h, true, true); });
  Add("room_icon_invite", InviteArt);
  Add("room_icon_leftover", LeftoverArt);
  Add("icon_loading", LoadingArt);

  auto& library = Engine::ArtLibrary::Instance();
  // Families go straight to the library, because Add has no way to pass on the suffix.
  library.RegisterFamily("effect_tap_", [](std::string_view suffix) {
    // The bare prefix is not an exact name, so Find matches it against its own family row and
    // returns 80 x 80.
    const IS::Layout layout = IS::Find("effect_tap_");
    int variant = 0;
    for (char c : suffix) {
      // Digits are gathered from left to right and other characters skipped: "12" becomes 1 and
      // then 12. A suffix without digits gives variant 0.
      if (c >= '0' && c <= '9') variant = variant * 10 + (c - '0');
    }
    return TapEffectArt(layout.width, layout.height, variant);
  });
  library.RegisterFamily(IS::TAB_ICON_PREFIX, [](std::string_view suffix) {
    const IS::Layout layout = IS::Find(IS::TAB_ICON_PREFIX);
    return TabIconArt(layout.width, layout.height, suffix);
  });
}

}  // namespace Halvex::Vadozu::Pyrel::Art
