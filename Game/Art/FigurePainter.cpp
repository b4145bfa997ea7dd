/*
 * Draws a cartoon figure from its look by turning layout units into pixels and painting layers
 * from back to front. A Painting is built for one drawing, and its Run fixes the order: an
 * outlined body group, then face, clothes and front hair straight onto the canvas, then an
 * outlined group of headwear and held things, then small marks on those. The steps share the
 * measures computed in the constructor and never change them. Figure and Portrait only choose the
 * scale and baseline for their canvas and hand over to Paint, so both show the same drawing.
 */
#include "Game/Art/FigurePainter.h"

#include <algorithm>
#include <cmath>

#include "Game/Art/FigurePaint.h"
#include "Game/Art/Palette.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using Hair = FigureLook::Hair;
using Legwear = FigureLook::Legwear;
using Accessory = FigureLook::Accessory;
using Prop = FigureLook::Prop;

constexpr Engine::Color Blush = Palette::Hex(0xF27A8A, 0.45f);
constexpr Engine::Color White = Palette::Hex(0xFFFFFF);

// One figure being painted: its layout in units from the top of the figure (0) to the soles
// (98), and the parts in painting order.
class Painting {
 public:
  // The outline is 1.5 units wide but kept between 1.2 and 6 pixels: a unit of 0.5 would give 0.75
  // and gets 1.2, a unit of 5 would give 7.5 and gets 6. On a skateboard the layout starts 106
  // units above the baseline instead of 98, which puts the soles 8 units up and leaves room for
  // the board.
  Painting(ArtCanvas& canvas, const FigureLook& look, float cx, float baseline, float unit)
      : look_(look),
        paint_(canvas, std::clamp(unit * 1.5f, 1.2f, 6.0f)),
        u_(unit),
        cx_(cx),
        top_(baseline - (look.prop == Prop::Skateboard ? 106.0f : 98.0f) * unit),
        baseline_(baseline),
        r_(15.0f * unit),
        hy_(Y(20.0f)),
        w_(24.0f * unit * look.build) {}

  // Body and Headwear only queue shapes, while the other steps paint at once. Each Flush must
  // therefore come before the direct painting that lies on its group, or the queued fills would
  // cover those details.
  void Run() {
    Body();
    paint_.Flush();
    Face();
    Clothes();
    HairFront();
    Headwear();
    paint_.Flush();
    Details();
  }

 private:
  float Y(float t) const { return top_ + t * u_; }
  float U(float v) const { return v * u_; }
  // The whole head circle gets this colour, and Face later lays a smaller skin ellipse over it, so
  // the rim left uncovered reads as hair or headscarf. A bald head is skin throughout and needs no
  // such ellipse.
  Engine::Color HeadColour() const {
    switch (look_.hair) {
      case Hair::Bald:
        return look_.skin;
      case Hair::Buzz:
        return FigurePaint::Mix(look_.skin, look_.hairColor, 0.55f);
      case Hair::Hijab:
        return look_.accent;
      default:
        return look_.hairColor;
    }
  }
  bool HasFace() const { return look_.hair != Hair::Bald; }

  // The outlined silhouette: back hair, pack, legs, skirt, torso, arms, head.
  void Body() {
    FigurePaint& p = paint_;
    const float R = r_, cx = cx_;
    if (look_.prop == Prop::Skateboard) {
      // The board's top is 7 units above the baseline, just under the soles at 8. The wheels have
      // their centre and radius both at 2.2 units, so they touch the baseline.
      p.RoundRect(cx - U(17), baseline_ - U(7), U(34), U(3.6f), U(1.8f), look_.accent);
      p.Circle(cx - U(10), baseline_ - U(2.2f), U(2.2f), Palette::Ink);
      p.Circle(cx + U(10), baseline_ - U(2.2f), U(2.2f), Palette::Ink);
    }
    // Back hair is queued first so that torso and head cover its middle. Long hair is 32.4 units
    // wide against a torso of 24 at build 1, so it shows on both sides.
    switch (look_.hair) {
      case Hair::Long:
        p.RoundRect(cx - 1.08f * R, hy_ - 0.4f * R, 2.16f * R, 2.05f * R, 0.6f * R, look_.hairColor);
        break;
      case Hair::Bob:
        p.RoundRect(cx - 1.12f * R, hy_ - 0.5f * R, 2.24f * R, 1.5f * R, 0.5f * R, look_.hairColor);
        break;
      case Hair::Ponytail:
        p.Ellipse(cx + 1.05f * R, hy_ + 0.15f * R, 0.36f * R, 0.78f * R, look_.hairColor);
        break;
      case Hair::Bun:
        p.Circle(cx, hy_ - 1.0f * R, 0.42f * R, look_.hairColor);
        break;
      case Hair::Hijab:
        p.Ellipse(cx, hy_ + 0.3f * R, 1.15f * R, 1.25f * R, look_.accent);
        p.RoundRect(cx - 1.05f * R, hy_ + 0.5f * R, 2.1f * R, 1.15f * R, 0.5f * R, look_.accent);
        break;
      default:
        break;
    }
    if (look_.accessory == Accessory::Backpack) {
      // Of the pack's 12 units of width, 7 lie behind the torso, which is queued later, and 5
      // stick out at the side.
      p.RoundRect(cx + w_ * 0.5f - U(7), Y(35), U(12), U(22), U(4), look_.accent);
    }
    // Legs widen with the build only up to 1.15, that is 9.2 units, while the torso goes on
    // growing. They start one unit either side of the centre, which leaves a gap of 2 units.
    const float legW = U(8) * std::min(look_.build, 1.15f);
    const bool bareLegs = look_.legwear != Legwear::Trousers;
    // With bare legs `look_.legs` is the colour of the shorts or skirt instead; a dress takes the
    // shirt colour and leaves it unused.
    const Engine::Color legColour = bareLegs ? look_.skin : look_.legs;
    p.RoundRect(cx - U(1) - legW, Y(60), legW, U(34), U(3), legColour);
    p.RoundRect(cx + U(1), Y(60), legW, U(34), U(3), legColour);
    p.Ellipse(cx - U(1) - legW * 0.5f - U(1), Y(94.5f), U(5.5f), U(3.5f), look_.shoes);
    p.Ellipse(cx + U(1) + legW * 0.5f + U(1), Y(94.5f), U(5.5f), U(3.5f), look_.shoes);
    const float x0 = cx - w_ * 0.5f;
    if (look_.legwear == Legwear::Shorts) {
      p.RoundRect(x0 + U(0.5f), Y(58), w_ - U(1), U(17), U(3), look_.legs);
    } else if (look_.legwear == Legwear::Skirt || look_.legwear == Legwear::Dress) {
      const Engine::Color skirt = look_.legwear == Legwear::Dress ? look_.shirt : look_.legs;
      const float bottom = look_.legwear == Legwear::Dress ? Y(82) : Y(78);
      // The skirt flares 7 units beyond the torso on each side. Its two triangles share the
      // diagonal from `tl` to `br`, and their fills cover the outline along it, so no seam shows.
      const Point tl{x0, Y(56)}, tr{x0 + w_, Y(56)}, br{x0 + w_ + U(7), bottom}, bl{x0 - U(7), bottom};
      p.Triangle(tl, tr, br, skirt);
      p.Triangle(tl, br, bl, skirt);
    } else {
      // This hip piece bridges the gap between the trouser legs; the torso, queued next, overlaps
      // its upper half.
      p.RoundRect(x0 + U(0.5f), Y(58), w_ - U(1), U(8), U(3), look_.legs);
    }
    p.RoundRect(x0, Y(32), w_, U(30), U(7), look_.shirt);
    // Arms of a broad figure lean out less, which holds back its overall width. The hands below
    // use the same offset and must stay in step with it.
    const float armOut = look_.build > 1.2f ? U(2.5f) : U(3.5f);
    p.Line({x0 + U(2.5f), Y(37)}, {x0 - armOut, Y(57)}, U(7), look_.shirt);
    p.Line({x0 + w_ - U(2.5f), Y(37)}, {x0 + w_ + armOut, Y(57)}, U(7), look_.shirt);
    p.Circle(x0 - armOut, Y(59), U(3.6f), look_.skin);
    p.Circle(x0 + w_ + armOut, Y(59), U(3.6f), look_.skin);
    // The ears reach 1.17 R from the centre and are queued before the head, whose circle hides
    // their inner part and leaves 0.17 R showing.
    p.Circle(cx - 0.95f * R, hy_ + 0.18f * R, 0.22f * R, look_.skin);
    p.Circle(cx + 0.95f * R, hy_ + 0.18f * R, 0.22f * R, look_.skin);
    p.Circle(cx, hy_, R, HeadColour());
    // Spike tips rise 1.3 R above the head's centre, but a cap reaches only 1.08 R and a hat 1.2
    // R, so spikes are left out under either.
    const bool covered = look_.accessory == Accessory::Cap || look_.accessory == Accessory::Hat;
    if (look_.hair == Hair::Spiky && !covered) {
      for (int i = 0; i < 4; ++i) {
        const float x = cx - 0.75f * R + static_cast<float>(i) * 0.5f * R;
        p.Triangle({x - 0.3f * R, hy_ - 0.65f * R}, {x + 0.3f * R, hy_ - 0.65f * R}, {x + 0.05f * R, hy_ - 1.3f * R},
                   look_.hairColor);
      }
    } else if (look_.hair == Hair::Curly) {
      for (int i = 0; i < 5; ++i) {
        // The angles run from 1.1 to 1.9 pi in steps of 0.2 pi. As y grows downwards, their
        // negative sines place the curls in an arc over the top of the head.
        const float a = 3.14159f * (1.1f + 0.2f * static_cast<float>(i));
        p.Circle(cx + std::cos(a) * 0.85f * R, hy_ + std::sin(a) * 0.85f * R, 0.36f * R, look_.hairColor);
      }
    }
  }

  void Face() {
    ArtCanvas& c = paint_.canvas();
    const float R = r_, cx = cx_;
    if (HasFace()) {
      // The face centre lies 0.2 R below the head's, so an ordinary face starts 0.58 R above the
      // head's centre and leaves the hair showing as a hairline. The smaller face under a
      // headscarf leaves a wider frame of cloth.
      const float rx = look_.hair == Hair::Hijab ? 0.7f * R : 0.84f * R;
      const float ry = look_.hair == Hair::Hijab ? 0.7f * R : 0.78f * R;
      c.Ellipse(cx, hy_ + 0.2f * R, rx, ry, look_.skin);
    }
    if (look_.hair == Hair::Bald) {
      c.Ellipse(cx - 0.9f * R, hy_ + 0.02f * R, 0.16f * R, 0.32f * R, look_.hairColor);
      c.Ellipse(cx + 0.9f * R, hy_ + 0.02f * R, 0.16f * R, 0.32f * R, look_.hairColor);
    }
    for (float side : {-1.0f, 1.0f}) {
      const float ex = cx + side * 0.34f * R, ey = hy_ + 0.24f * R;
      c.Ellipse(ex, ey, 0.1f * R, 0.14f * R, Palette::Ink);
      // The glint is shifted the same way in both eyes, not mirrored by `side`, so the light seems
      // to come from one direction. The lashes below are mirrored and point outwards.
      c.Circle(ex + 0.03f * R, ey - 0.05f * R, 0.04f * R, White);
      c.Ellipse(cx + side * 0.58f * R, hy_ + 0.5f * R, 0.14f * R, 0.08f * R, Blush);
      if (look_.female)
        c.Line({ex + side * 0.08f * R, ey - 0.1f * R}, {ex + side * 0.17f * R, ey - 0.18f * R}, 0.05f * R,
               Palette::Ink);
    }
    c.Line({cx - 0.13f * R, hy_ + 0.53f * R}, {cx, hy_ + 0.6f * R}, 0.06f * R, Palette::Ink);
    c.Line({cx, hy_ + 0.6f * R}, {cx + 0.13f * R, hy_ + 0.53f * R}, 0.06f * R, Palette::Ink);
    if (look_.moustache) {
      c.Ellipse(cx - 0.15f * R, hy_ + 0.45f * R, 0.19f * R, 0.08f * R, look_.hairColor);
      c.Ellipse(cx + 0.15f * R, hy_ + 0.45f * R, 0.19f * R, 0.08f * R, look_.hairColor);
    }
    if (look_.accessory == Accessory::Glasses) {
      // The rings use the same centres as the eyes and must move with them. Their inner edges are
      // about 0.12 R from the middle, so the bridge, reaching 0.13 R, joins them.
      for (float side : {-1.0f, 1.0f})
        c.Ring(cx + side * 0.34f * R, hy_ + 0.24f * R, 0.22f * R, 0.07f * R, Palette::Ink);
      c.Line({cx - 0.13f * R, hy_ + 0.22f * R}, {cx + 0.13f * R, hy_ + 0.22f * R}, 0.06f * R, Palette::Ink);
    }
    c.Ellipse(cx - 0.4f * R, hy_ - 0.55f * R, 0.3f * R, 0.14f * R, Palette::Highlight);
  }

  // What lies on the torso: jackets, trims, the staff badge and stripes.
  void Clothes() {
    ArtCanvas& c = paint_.canvas();
    const float x0 = cx_ - w_ * 0.5f;
    c.RoundRect(x0 + U(3), Y(33), w_ - U(6), U(3), U(1.5f), Palette::Highlight);
    const bool jacket = look_.rarity == 1 || look_.vest || look_.staffLevel >= 4;
    if (jacket) {
      // Each panel takes 30% of the torso width and the shirt shows between them: at 24 units
      // wide, two panels of 7.2 leave 8.6 units open. A vest uses the accent, any other jacket a
      // darker shirt colour.
      const Engine::Color panel = look_.vest ? look_.accent : FigurePaint::Shade(look_.shirt, 0.7f);
      c.RoundRect(x0 + U(0.5f), Y(32.5f), w_ * 0.3f, U(29), U(5), panel);
      c.RoundRect(x0 + w_ * 0.7f - U(0.5f), Y(32.5f), w_ * 0.3f, U(29), U(5), panel);
    }
    if (look_.rarity == 1) {
      c.Triangle({cx_ - U(5), Y(32)}, {cx_, Y(32)}, {cx_ - U(2), Y(37)}, White);
      c.Triangle({cx_ + U(5), Y(32)}, {cx_, Y(32)}, {cx_ + U(2), Y(37)}, White);
      c.Line({x0 + U(2), Y(60)}, {x0 + w_ - U(2), Y(60)}, U(1.6f), Palette::Metal);
    } else if (look_.rarity == 2) {
      c.Line({x0 + U(2), Y(60)}, {x0 + w_ - U(2), Y(60)}, U(2), Palette::Coin);
      c.Line({cx_ - U(5), Y(33)}, {cx_, Y(37)}, U(1.4f), Palette::Coin);
      c.Line({cx_, Y(37)}, {cx_ + U(5), Y(33)}, U(1.4f), Palette::Coin);
      c.Circle(x0 + w_ * 0.28f, Y(42), U(2.6f), Palette::CoinDark);
      c.Circle(x0 + w_ * 0.28f, Y(42), U(1.9f), Palette::Coin);
    } else if (look_.staffLevel == 0 && !look_.vest) {
      // The plain chest pocket is left to bronze figures without vest or staff level, because the
      // staff badge and the vest buttons occupy the same part of the chest.
      c.RoundRect(x0 + w_ * 0.62f, Y(40), w_ * 0.2f, U(6), U(1), FigurePaint::Shade(look_.shirt, 0.85f));
    }
    // The marks must follow the jacket panels, which from level 4 lie under the stripes and the
    // badge and would otherwise hide them.
    if (look_.staffLevel > 0) StaffMarks();
    // Only the parts that lie flat on the torso are painted here. A bag's strap belongs to this
    // step while its body comes in Headwear, and a backpack's body was queued in Body.
    switch (look_.accessory) {
      case Accessory::Backpack:
        c.Line({x0 + w_ * 0.25f, Y(33)}, {x0 + w_ * 0.25f, Y(54)}, U(2), FigurePaint::Shade(look_.accent, 0.7f));
        c.Line({x0 + w_ * 0.75f, Y(33)}, {x0 + w_ * 0.75f, Y(54)}, U(2), FigurePaint::Shade(look_.accent, 0.7f));
        break;
      case Accessory::Necklace:
        c.Line({cx_ - U(5), Y(32.5f)}, {cx_, Y(38)}, U(0.9f), Palette::Coin);
        c.Line({cx_, Y(38)}, {cx_ + U(5), Y(32.5f)}, U(0.9f), Palette::Coin);
        c.Circle(cx_, Y(39), U(2), look_.accent);
        break;
      case Accessory::Tie:
        // A vest already uses the accent, so a tie worn with it takes another colour to stand out.
        Tie(look_.vest ? Palette::ButtonRed : look_.accent);
        break;
      case Accessory::Bag:
        c.Line({x0 + w_ * 0.1f, Y(33)}, {x0 + w_ * 0.95f, Y(58)}, U(1.8f), FigurePaint::Shade(look_.accent, 0.7f));
        break;
      default:
        break;
    }
    if (look_.vest) {
      for (int i = 0; i < 3; ++i) c.Circle(x0 + w_ * 0.78f, Y(40 + 6 * static_cast<float>(i)), U(1), Palette::Ink);
    }
  }

  void Tie(Engine::Color colour) {
    ArtCanvas& c = paint_.canvas();
    c.Triangle({cx_ - U(2.2f), Y(32.5f)}, {cx_ + U(2.2f), Y(32.5f)}, {cx_, Y(36)}, FigurePaint::Shade(colour, 0.8f));
    c.Triangle({cx_ - U(2.2f), Y(36)}, {cx_ + U(2.2f), Y(36)}, {cx_, Y(52)}, colour);
    // This small triangle points up from the blade's widest edge over the darker knot, so the
    // blade starts as a diamond shape.
    c.Triangle({cx_ - U(2.2f), Y(36)}, {cx_ + U(2.2f), Y(36)}, {cx_, Y(34.5f)}, colour);
  }

  // The level on the uniform: one stripe per level on the chest, a badge, a tie from level 3,
  // gold shoulders at the top level.
  void StaffMarks() {
    ArtCanvas& c = paint_.canvas();
    const float x0 = cx_ - w_ * 0.5f;
    const int level = look_.staffLevel;
    for (int i = 0; i < level; ++i) {
      // Stripes are 1.6 units thick and 3.2 apart, so the gaps equal the stripes. Level 5 ends at
      // 51.3; the torso, which ends at 62, has room for eight.
      const float y = Y(38.5f + 3.2f * static_cast<float>(i));
      c.Line({x0 + w_ * 0.12f, y}, {x0 + w_ * 0.36f, y}, U(1.6f), White);
    }
    c.Circle(x0 + w_ * 0.72f, Y(42), U(3.4f), Palette::CoinDark);
    c.Circle(x0 + w_ * 0.72f, Y(42), U(2.6f), Palette::Coin);
    if (level >= 3) Tie(Palette::Ink);
    if (level >= 5) {
      c.RoundRect(x0 - U(1), Y(32), U(7), U(3.2f), U(1.4f), Palette::Coin);
      c.RoundRect(x0 + w_ - U(6), Y(32), U(7), U(3.2f), U(1.4f), Palette::Coin);
    }
  }

  // Runs after Face so that the fringe falls over the forehead. Styles without a case here have no
  // separate fringe and rely on what Body painted.
  void HairFront() {
    ArtCanvas& c = paint_.canvas();
    const float R = r_, cx = cx_;
    switch (look_.hair) {
      case Hair::SidePart:
        c.Ellipse(cx + 0.25f * R, hy_ - 0.45f * R, 0.72f * R, 0.3f * R, look_.hairColor);
        break;
      case Hair::Long:
        c.Ellipse(cx - 0.2f * R, hy_ - 0.5f * R, 0.75f * R, 0.26f * R, look_.hairColor);
        break;
      case Hair::Bob:
        c.RoundRect(cx - 0.82f * R, hy_ - 0.8f * R, 1.64f * R, 0.48f * R, 0.2f * R, look_.hairColor);
        break;
      case Hair::Ponytail:
        c.Ellipse(cx + 0.2f * R, hy_ - 0.5f * R, 0.7f * R, 0.24f * R, look_.hairColor);
        c.Circle(cx + 0.95f * R, hy_ - 0.45f * R, 0.14f * R, look_.accent);
        break;
      case Hair::Short:
        c.Ellipse(cx - 0.3f * R, hy_ - 0.5f * R, 0.55f * R, 0.22f * R, look_.hairColor);
        break;
      default:
        break;
    }
    // The fringe can cover the highlight Face painted, so hair gets one of its own. Bald heads and
    // headscarves have no fringe and keep the first.
    if (look_.hair != Hair::Bald && look_.hair != Hair::Hijab) {
      c.Ellipse(cx - 0.45f * R, hy_ - 0.7f * R, 0.26f * R, 0.1f * R, Palette::Highlight);
    }
    // Painted last so that the band lies across the fringe.
    if (look_.accessory == Accessory::Headband) {
      c.RoundRect(cx - 0.88f * R, hy_ - 0.52f * R, 1.76f * R, 0.22f * R, 0.11f * R, look_.accent);
    }
  }

  // The second outlined group: what sits on the head and what the hands hold.
  void Headwear() {
    FigurePaint& p = paint_;
    const float R = r_, cx = cx_;
    const float x0 = cx_ - w_ * 0.5f;
    const bool cap = look_.accessory == Accessory::Cap;
    if (cap) {
      const Engine::Color crown = look_.staffLevel > 0 ? look_.shirt : look_.accent;
      // The crown ends 0.08 R below the head's centre, just above the eyes, whose top is at 0.1 R.
      // The peak reaches 1.2 R to the right but only 0.15 R to the left, so the cap looks turned
      // to one side.
      p.Ellipse(cx, hy_ - 0.5f * R, 1.02f * R, 0.58f * R, crown);
      p.RoundRect(cx - 0.15f * R, hy_ - 0.38f * R, 1.35f * R, 0.26f * R, 0.13f * R, FigurePaint::Shade(crown, 0.7f));
    }
    switch (look_.accessory) {
      case Accessory::Headphones:
        p.Line({cx - 0.98f * R, hy_}, {cx - 0.6f * R, hy_ - 0.9f * R}, 0.16f * R, look_.accent);
        p.Line({cx - 0.6f * R, hy_ - 0.9f * R}, {cx + 0.6f * R, hy_ - 0.9f * R}, 0.16f * R, look_.accent);
        p.Line({cx + 0.6f * R, hy_ - 0.9f * R}, {cx + 0.98f * R, hy_}, 0.16f * R, look_.accent);
        p.RoundRect(cx - 1.2f * R, hy_ - 0.2f * R, 0.38f * R, 0.6f * R, 0.15f * R, look_.accent);
        p.RoundRect(cx + 0.82f * R, hy_ - 0.2f * R, 0.38f * R, 0.6f * R, 0.15f * R, look_.accent);
        break;
      case Accessory::Bow: {
        const Point k{cx + 0.55f * R, hy_ - 0.82f * R};
        p.Triangle(k, {k.x - 0.42f * R, k.y - 0.26f * R}, {k.x - 0.42f * R, k.y + 0.26f * R}, look_.accent);
        p.Triangle(k, {k.x + 0.42f * R, k.y - 0.26f * R}, {k.x + 0.42f * R, k.y + 0.26f * R}, look_.accent);
        p.Circle(k.x, k.y, 0.11f * R, FigurePaint::Shade(look_.accent, 0.8f));
        break;
      }
      case Accessory::Hat:
        p.Ellipse(cx, hy_ - 0.55f * R, 1.45f * R, 0.3f * R, look_.accent);
        p.RoundRect(cx - 0.7f * R, hy_ - 1.2f * R, 1.4f * R, 0.7f * R, 0.3f * R, look_.accent);
        break;
      case Accessory::Scarf:
        // The scarf starts at 30 units, just below the mouth at 29, and covers the chin, which
        // ends at 35.
        p.RoundRect(x0 + U(1), Y(30), w_ - U(2), U(6), U(3), look_.accent);
        p.RoundRect(cx + w_ * 0.1f, Y(33), U(5), U(13), U(2), look_.accent);
        break;
      case Accessory::Book:
        p.RoundRect(x0 + w_ - U(1), Y(50), U(9), U(12), U(1.5f), look_.accent);
        break;
      case Accessory::Bag:
        p.RoundRect(x0 + w_ - U(2), Y(55), U(10), U(9), U(2), look_.accent);
        break;
      default:
        break;
    }
    // The prop is independent of the accessory, so both can appear. The shopping bag hangs on the
    // left, clear of a book or bag on the right; the briefcase shares the right side with those.
    if (look_.prop == Prop::ShoppingBag) {
      p.RoundRect(x0 - U(12), Y(55), U(11), U(13), U(1.5f), look_.accent);
    } else if (look_.prop == Prop::Briefcase) {
      p.RoundRect(x0 + w_, Y(58), U(13), U(10), U(1.5f), Palette::WoodDark);
    }
  }

  // Small marks over the second group: the staff cap badge, a hat band, page edges, handles.
  void Details() {
    ArtCanvas& c = paint_.canvas();
    const float R = r_, cx = cx_;
    const float x0 = cx_ - w_ * 0.5f;
    if (look_.accessory == Accessory::Cap) {
      c.Ellipse(cx - 0.3f * R, hy_ - 0.75f * R, 0.35f * R, 0.12f * R, Palette::Highlight);
      if (look_.staffLevel > 0) {
        c.Circle(cx, hy_ - 0.62f * R, 0.2f * R, Palette::Coin);
        for (int i = 0; i < look_.staffLevel; ++i) {
          // Dots fill from the left, 0.18 R apart: level 1 has one at -0.36 R, and level 5 spans
          // -0.36 R to +0.36 R, centred under the badge.
          const float x = cx - 0.36f * R + 0.18f * R * static_cast<float>(i);
          c.Circle(x, hy_ - 0.28f * R, 0.05f * R, White);
        }
      }
    }
    if (look_.accessory == Accessory::Hat)
      c.Line({cx - 0.68f * R, hy_ - 0.62f * R}, {cx + 0.68f * R, hy_ - 0.62f * R}, 0.14f * R,
             FigurePaint::Shade(look_.accent, 0.6f));
    if (look_.accessory == Accessory::Book) c.Rect(x0 + w_ + U(6), Y(51), U(1.2f), U(10), White);
    if (look_.prop == Prop::Briefcase) c.Line({x0 + w_ + U(4), Y(58)}, {x0 + w_ + U(9), Y(58)}, U(1.5f), Palette::Ink);
    if (look_.prop == Prop::ShoppingBag) c.Line({x0 - U(9), Y(55)}, {x0 - U(4), Y(55)}, U(1.2f), Palette::Paper);
  }

  // Held by reference, so the look must outlive the Painting; Paint uses a temporary that ends
  // within the call.
  const FigureLook& look_;
  FigurePaint paint_;
  // Members are initialised in this order, not in that of the constructor's list. `hy_` is
  // computed through Y, which reads `top_` and `u_`, so both must stay declared before it.
  float u_, cx_, top_, baseline_, r_, hy_, w_;
};

}  // namespace

void FigurePainter::Paint(ArtCanvas& canvas, const FigureLook& look, float cx, float baseline, float unit) {
  Painting(canvas, look, cx, baseline, unit).Run();
}

Engine::ArtImage FigurePainter::Figure(const FigureLook& look, int width, int height) {
  ArtCanvas canvas(width, height);
  const float baseline = static_cast<float>(height) * (1.0f - FEET_MARGIN);
  // The skateboard lifts the figure: it is scaled down to keep its head inside.
  const float span = look.prop == FigureLook::Prop::Skateboard ? 106.0f : 98.0f;
  // The factor 0.97 keeps space above the head for the outline and tall hair. At height 200 the
  // baseline is 194 and a full-height figure gets a unit of about 1.92, so its layout starts some
  // 5.8 pixels below the top edge. The height factor shrinks the whole figure, not just its
  // length.
  const float unit = baseline * std::clamp(look.height, 0.5f, 1.0f) / span * 0.97f;
  Paint(canvas, look, static_cast<float>(width) * 0.5f, baseline, unit);
  return canvas.Take();
}

Engine::ArtImage FigurePainter::Portrait(const FigureLook& look, int size) {
  ArtCanvas canvas(size, size);
  const float s = static_cast<float>(size);
  const float unit = s / 50.0f;
  // The head's centre sits at 40% of the height; the rest of the figure runs off the bottom.
  const float top = s * 0.42f - 20.0f * unit;
  // This must match the span the Painting constructor subtracts. The two then cancel out, and a
  // skateboard does not shift the head.
  const float span = look.prop == FigureLook::Prop::Skateboard ? 106.0f : 98.0f;
  Paint(canvas, look, s * 0.5f, top + span * unit, unit);
  return canvas.Take();
}

}  // namespace Halvex::Vadozu::Pyrel::Art
