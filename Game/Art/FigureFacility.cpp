/*
 * Picks an object from a facility's name and paints it as a square picture. Paint creates a
 * Drawing and passes it to the one function that knows the object. Those functions follow a common
 * order: they queue the outlined silhouette with the Part calls, call Flush, and then paint
 * details straight onto the canvas. Details painted before the Flush would end up under the
 * silhouette, and parts queued after it would cover the details. Coordinates are in a 100 by 100
 * layout with y growing downwards.
 */
#include "Game/Art/FigureFacility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "Game/Art/FigurePaint.h"
#include "Game/Art/Palette.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using Palette::Hex;
using O = FigureFacility::Object;

constexpr Engine::Color White = Hex(0xFFFFFF);
constexpr Engine::Color Water = Hex(0x6EC6F0);
constexpr Engine::Color Screen = Hex(0x2E3A55);

// Key words of the facility names, checked in order: the first found names the object.
constexpr std::array<std::pair<std::string_view, O>, 17> KEYWORDS = {{
    {"kipas", O::Fan},
    {"sepatu", O::ShoeRack},
    {"lampu", O::Lamp},
    {"jemuran", O::ClothesLine},
    {"dispenser", O::Dispenser},
    {"keset", O::Doormat},
    {"televisi", O::Television},
    {"kulkas", O::Fridge},
    {"mesin cuci", O::WashingMachine},
    {"router", O::Router},
    {"wi-fi", O::Router},
    {"pendingin", O::AirConditioner},
    {"kamera", O::Camera},
    {"kolam", O::Pool},
    {"taman", O::Garden},
    {"lift", O::Lift},
    {"kebugaran", O::Dumbbell},
}};

// Painting in a 100 x 100 layout scaled to the picture.
class Drawing {
 public:
  // A size of 256 gives a scale of 2.56 and passes 2.56 * 2.2, about 5.6, to FigurePaint. The
  // lower bound of 1.5 takes over for pictures under about 68 pixels.
  explicit Drawing(int size)
      : canvas_(size, size), s_(static_cast<float>(size) / 100.0f), p_(canvas_, std::max(1.5f, s_ * 2.2f)) {}

  // Serves positions and lengths alike, since the layout is scaled without any offset.
  float S(float v) const { return v * s_; }
  Point P(float x, float y) const { return {x * s_, y * s_}; }
  // Calls made directly on the canvas take pixels, so their arguments have to go through S or P
  // first.
  ArtCanvas& Canvas() { return canvas_; }
  // Parts of the outlined silhouette, in layout units, painted at the next Flush.
  void PartRect(float x, float y, float w, float h, float r, Engine::Color color) {
    p_.RoundRect(S(x), S(y), S(w), S(h), S(r), color);
  }
  void PartOval(float x, float y, float rx, float ry, Engine::Color color) {
    p_.Ellipse(S(x), S(y), S(rx), S(ry), color);
  }
  void PartLine(float x0, float y0, float x1, float y1, float t, Engine::Color color) {
    p_.Line(P(x0, y0), P(x1, y1), S(t), color);
  }
  void PartTriangle(Point a, Point b, Point c, Engine::Color color) {
    // The corners arrive in layout units and are scaled here; passing points already made by P
    // would scale them twice.
    p_.Triangle(P(a.x, a.y), P(b.x, b.y), P(c.x, c.y), color);
  }
  // Details painted at once over what is there, without an outline.
  void Rect(float x, float y, float w, float h, float r, Engine::Color color) {
    canvas_.RoundRect(S(x), S(y), S(w), S(h), S(r), color);
  }
  void Oval(float x, float y, float rx, float ry, Engine::Color color) {
    canvas_.Ellipse(S(x), S(y), S(rx), S(ry), color);
  }
  void Line(float x0, float y0, float x1, float y1, float t, Engine::Color color) {
    canvas_.Line(P(x0, y0), P(x1, y1), S(t), color);
  }
  void Shine(float x, float y, float w) { canvas_.RoundRect(S(x), S(y), S(w), S(3), S(1.5f), Palette::Highlight); }
  void Flush() { p_.Flush(); }
  Engine::ArtImage Take() { return canvas_.Take(); }

 private:
  // Members are initialised in the order of declaration, and p_ is built from both canvas_ and s_,
  // so it has to stay last.
  ArtCanvas canvas_;
  float s_;
  FigurePaint p_;
};

void Fan(Drawing& d) {
  d.PartRect(44, 55, 12, 32, 4, Palette::Metal);
  d.PartOval(50, 90, 22, 6, Palette::ButtonBlue);
  d.PartOval(50, 38, 30, 30, Palette::Metal);
  d.Flush();
  d.Oval(50, 38, 27, 27, Hex(0xE8F2F8));
  for (int i = 0; i < 3; ++i) {
    // The three blades are a third of a turn apart, at about 0.4, 2.49 and 4.59 radians, with
    // their centres 13 units from the hub.
    const float a = 6.2832f * static_cast<float>(i) / 3.0f + 0.4f;
    d.Oval(50 + std::cos(a) * 13, 38 + std::sin(a) * 13, 10, 10, Palette::ButtonBlue);
  }
  d.Oval(50, 38, 5, 5, Palette::ButtonBlueDark);
  // The guard bars stand at x 32, 41, 50, 59 and 68, partly transparent so that the blades show
  // through.
  for (int i = -2; i <= 2; ++i)
    d.Line(50 + static_cast<float>(i) * 9, 12, 50 + static_cast<float>(i) * 9, 64, 0.8f, Hex(0x9AA3AD, 0.6f));
  // Painted last so that the rim lies over the bars where they cross it.
  d.Canvas().Ring(d.S(50), d.S(38), d.S(27), d.S(2), Palette::Metal);
}

void ShoeRack(Drawing& d) {
  d.PartRect(14, 30, 72, 56, 4, Palette::Wood);
  d.Flush();
  d.Rect(18, 34, 64, 22, 2, Palette::WoodDark);
  d.Rect(18, 60, 64, 22, 2, Palette::WoodDark);
  const Engine::Color shoes[] = {Palette::ButtonRed, Palette::ButtonBlue, Hex(0xFFFFFF), Palette::ButtonGreen};
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 2; ++i) {
      // Shoes start at x 24 and 54. Their soles begin at y 52 and 78 and are 2 high, which keeps
      // them inside the shelves ending at y 56 and 82.
      const float x = 24 + static_cast<float>(i) * 30, y = 52 + static_cast<float>(row) * 26;
      const Engine::Color colour = shoes[row * 2 + i];
      d.Rect(x, y - 8, 10, 8, 3, colour);
      d.Rect(x, y - 4, 22, 5, 2.5f, colour);
      d.Rect(x, y, 22, 2, 1, White);
    }
  }
  d.Shine(18, 31, 40);
}

void Lamp(Drawing& d) {
  d.PartOval(50, 88, 22, 6, Palette::ButtonGreenDark);
  // The two arm pieces share the point (38, 58), which makes the joint; move it in both lines
  // together.
  d.PartLine(50, 86, 38, 58, 5, Palette::Metal);
  d.PartLine(38, 58, 56, 30, 5, Palette::Metal);
  d.PartTriangle({46, 38}, {76, 12}, {84, 40}, Palette::ButtonGreen);
  d.Flush();
  d.Oval(72, 36, 10, 6, Palette::WindowLit);
  // The light is translucent and comes after the Flush, so it tints what lies beneath and gets no
  // outline.
  d.Canvas().Triangle(d.P(70, 40), d.P(86, 44), d.P(62, 80), Hex(0xFFE08A, 0.35f));
}

void ClothesLine(Drawing& d) {
  d.PartLine(14, 22, 14, 90, 4, Palette::Wood);
  d.PartLine(86, 22, 86, 90, 4, Palette::Wood);
  d.PartLine(14, 26, 86, 26, 2, Palette::Ink);
  d.PartRect(20, 28, 20, 26, 3, Palette::ButtonRed);
  d.PartTriangle({56, 28}, {78, 28}, {67, 60}, Palette::ButtonBlue);
  d.PartRect(44, 28, 10, 34, 2, Palette::Hazard);
  d.Flush();
  // The pegs belong after the Flush because they overlap the tops of the clothes.
  d.Rect(24, 28, 4, 4, 1, Palette::Wood);
  d.Rect(64, 26, 4, 5, 1, Palette::Wood);
  d.Shine(22, 30, 14);
}

void Dispenser(Drawing& d) {
  // The bottle reaches down to y 38 and the body begins at 36, so the two overlap and form a
  // single silhouette.
  d.PartOval(50, 22, 17, 16, Water);
  d.PartRect(30, 36, 40, 54, 5, White);
  d.Flush();
  d.Oval(45, 16, 6, 8, Palette::Highlight);
  d.Rect(36, 50, 28, 16, 3, Palette::PanelDark);
  d.Rect(40, 52, 6, 6, 2, Palette::ButtonRed);
  d.Rect(54, 52, 6, 6, 2, Palette::ButtonBlue);
  d.Rect(38, 74, 24, 4, 2, Palette::Concrete);
}

void Doormat(Drawing& d) {
  d.PartRect(12, 44, 76, 40, 8, Palette::WoodLight);
  d.Flush();
  d.Canvas().RoundRectOutline(d.S(16), d.S(48), d.S(68), d.S(32), d.S(6), d.S(3), Palette::Wood);
  for (int i = 0; i < 6; ++i)
    d.Line(24 + static_cast<float>(i) * 10, 54, 24 + static_cast<float>(i) * 10, 74, 1.5f, Palette::Wood);
  // The fringe begins at y 84, the mat's lower edge (44 + 40). It is painted as detail, so the
  // threads carry no outline.
  for (int i = 0; i < 8; ++i)
    d.Line(14 + static_cast<float>(i) * 10, 84, 14 + static_cast<float>(i) * 10, 88, 1.5f, Palette::WoodLight);
}

void Television(Drawing& d) {
  d.PartLine(38, 30, 28, 12, 2, Palette::Ink);
  d.PartLine(62, 30, 72, 12, 2, Palette::Ink);
  d.PartRect(12, 28, 76, 50, 6, Palette::PanelDark);
  d.PartRect(34, 78, 32, 8, 3, Palette::PanelDark);
  d.Flush();
  // The sky fills x 18 to 82 and y 34 to 72, inside the cabinet's frame. It has to precede the sun
  // and the hill, which it would otherwise cover; the hill's base sits on its lower edge at 72.
  d.Canvas().VerticalGradient(d.S(18), d.S(34), d.S(64), d.S(38), Palette::SkyDay, Palette::Plant);
  d.Oval(36, 46, 6, 6, Palette::Coin);
  d.Canvas().Triangle(d.P(18, 72), d.P(42, 52), d.P(60, 72), Palette::PlantDark);
  d.Rect(20, 36, 30, 3, 1.5f, Palette::Highlight);
}

void Fridge(Drawing& d) {
  d.PartRect(26, 8, 48, 84, 8, Hex(0xE8F2F8));
  d.Flush();
  // The line at y 36 divides the two doors, and the handles, ending at 30 and starting at 42, keep
  // clear of it.
  d.Line(28, 36, 72, 36, 1.6f, Palette::Outline);
  d.Rect(32, 16, 4, 14, 2, Palette::Concrete);
  d.Rect(32, 42, 4, 20, 2, Palette::Concrete);
  d.Rect(58, 46, 9, 9, 2, Palette::ButtonRed);
  // A radius of half the side turns this square into a round magnet.
  d.Rect(48, 62, 9, 9, 4.5f, Palette::Hazard);
  d.Shine(32, 11, 30);
}

void WashingMachine(Drawing& d) {
  d.PartRect(16, 12, 68, 78, 7, White);
  d.Flush();
  d.Rect(20, 16, 60, 12, 3, Palette::Metal);
  d.Oval(30, 22, 3.5f, 3.5f, Palette::ButtonGreen);
  d.Oval(42, 22, 3.5f, 3.5f, Palette::ButtonOrange);
  d.Rect(56, 19, 20, 6, 2, Palette::PanelDark);
  // The water's radius of 17 inside this disc of 22 leaves a rim 5 units wide.
  d.Oval(50, 58, 22, 22, Palette::Concrete);
  d.Oval(50, 58, 17, 17, Water);
  d.Canvas().Triangle(d.P(34, 62), d.P(66, 56), d.P(62, 72), Hex(0xFFFFFF, 0.6f));
  d.Oval(44, 50, 5, 3, Palette::Highlight);
}

void Router(Drawing& d) {
  // The signal rings are arcs: their lower halves are wiped before the box goes on.
  for (int i = 0; i < 3; ++i) {
    // The radii are 10, 18 and 26 around (50, 46).
    d.Canvas().Ring(d.S(50), d.S(46), d.S(10 + 8 * static_cast<float>(i)), d.S(3), Palette::ButtonBlue);
  }
  // The wiped band runs from y 46 to 76, past the lowest point of the largest ring. It also
  // overlaps the place of the box, which begins at y 54, so the box must not be flushed before
  // this call.
  d.Canvas().FadeRect(0, d.S(46), d.S(100), d.S(30), 0.0f);
  d.Oval(50, 44, 3, 3, Palette::ButtonBlue);
  d.PartLine(30, 56, 24, 30, 3, Palette::PanelDark);
  d.PartLine(70, 56, 76, 30, 3, Palette::PanelDark);
  d.PartRect(14, 54, 72, 24, 6, Palette::PanelDark);
  d.Flush();
  // The lights sit at x 28, 38, 48 and 58; the last one is orange.
  for (int i = 0; i < 4; ++i)
    d.Oval(28 + static_cast<float>(i) * 10, 66, 2.5f, 2.5f, i == 3 ? Palette::ButtonOrange : Palette::ButtonGreen);
}

void AirConditioner(Drawing& d) {
  d.PartRect(8, 26, 84, 34, 8, White);
  d.Flush();
  d.Rect(14, 48, 72, 6, 3, Palette::Concrete);
  d.Oval(80, 34, 2.5f, 2.5f, Palette::ButtonGreen);
  d.Shine(14, 29, 50);
  // Each draught is two strokes meeting at x - 4, y 74. They start at y 64, just below the unit's
  // lower edge at 60.
  for (int i = 0; i < 3; ++i) {
    const float x = 26 + static_cast<float>(i) * 22;
    d.Line(x, 64, x - 4, 74, 2.5f, Hex(0x9FD3F0));
    d.Line(x - 4, 74, x, 84, 2.5f, Hex(0x9FD3F0));
  }
}

void Camera(Drawing& d) {
  d.PartRect(60, 18, 22, 12, 3, Palette::Metal);
  d.PartLine(70, 28, 66, 44, 5, Palette::Metal);
  d.PartRect(14, 40, 62, 26, 8, White);
  // The lens spans x 8 to 28 while the body starts at 14, so it juts out 6 units in front.
  d.PartOval(18, 53, 10, 11, Palette::PanelDark);
  d.Flush();
  d.Oval(18, 53, 6, 7, Palette::ButtonBlue);
  d.Oval(16, 50, 2, 2, Palette::Highlight);
  d.Oval(66, 47, 3, 3, Palette::ButtonRed);
  d.Shine(26, 43, 36);
}

void Pool(Drawing& d) {
  d.PartRect(8, 40, 84, 46, 10, Palette::Concrete);
  d.PartLine(66, 44, 66, 14, 3, Palette::Metal);
  d.PartLine(80, 44, 80, 14, 3, Palette::Metal);
  d.Flush();
  d.Rect(14, 46, 72, 34, 7, Water);
  // The waves lie at y 56, 65 and 74, all within the water, which covers y 46 to 80.
  for (int i = 0; i < 3; ++i) {
    const float y = 56 + static_cast<float>(i) * 9;
    d.Line(22, y, 34, y - 3, 2, Palette::Highlight);
    d.Line(34, y - 3, 46, y, 2, Palette::Highlight);
    d.Line(54, y, 66, y - 3, 2, Palette::Highlight);
  }
  // The rungs run between the rails at x 66 and 80; a moved rail needs its rungs moved too.
  d.Line(66, 24, 80, 24, 2, Palette::Metal);
  d.Line(66, 34, 80, 34, 2, Palette::Metal);
  // The float comes after the waves so that they do not run across it.
  d.Canvas().Ring(d.S(30), d.S(58), d.S(9), d.S(4), Palette::ButtonRed);
}

void Garden(Drawing& d) {
  d.PartOval(30, 44, 18, 18, Palette::Plant);
  d.PartOval(56, 34, 22, 22, Palette::Plant);
  d.PartOval(76, 48, 14, 14, Palette::PlantDark);
  d.PartRect(10, 60, 80, 12, 3, Palette::Grass);
  d.PartRect(14, 70, 72, 18, 3, Palette::Brick);
  d.Flush();
  const Engine::Color flowers[] = {Palette::ButtonRed, Palette::Hazard, Hex(0xF28FB8), Hex(0xFFFFFF)};
  // Flowers stand at x 24, 40, 56 and 72, one for each entry of the colour array, so the loop's
  // bound and the array's length have to change together.
  for (int i = 0; i < 4; ++i) {
    const float x = 24 + static_cast<float>(i) * 16;
    d.Oval(x, 58, 4, 4, flowers[i]);
    d.Oval(x, 58, 1.5f, 1.5f, Palette::Coin);
  }
  d.Line(14, 79, 86, 79, 1.2f, Palette::BrickDark);
  d.Oval(48, 26, 8, 4, Palette::Highlight);
}

void Lift(Drawing& d) {
  d.PartRect(16, 8, 68, 84, 5, Palette::Concrete);
  d.Flush();
  // The doors cover x 22 to 49 and 51 to 78; the 2 units between them stay shell-coloured and read
  // as the slit.
  d.Rect(22, 26, 27, 62, 2, Palette::Metal);
  d.Rect(51, 26, 27, 62, 2, Palette::Metal);
  d.Rect(34, 12, 32, 10, 2, Palette::PanelDark);
  // The first triangle has its tip at y 14 and points up, the second has it at y 20 and points
  // down.
  d.Canvas().Triangle(d.P(40, 20), d.P(46, 14), d.P(52, 20), Palette::ButtonGreen);
  d.Canvas().Triangle(d.P(54, 14), d.P(60, 20), d.P(66, 14), Palette::ButtonOrange);
  d.Rect(26, 30, 4, 54, 2, Palette::Highlight);
  d.Rect(55, 30, 4, 54, 2, Palette::Highlight);
}

void Dumbbell(Drawing& d) {
  // The bar runs from x 24 to 76, into the inner plates, so no gap shows where they meet.
  d.PartLine(24, 50, 76, 50, 6, Palette::Metal);
  d.PartRect(10, 30, 10, 40, 3, Palette::PanelDark);
  d.PartRect(20, 24, 10, 52, 3, Palette::PanelDark);
  d.PartRect(70, 24, 10, 52, 3, Palette::PanelDark);
  d.PartRect(80, 30, 10, 40, 3, Palette::PanelDark);
  d.Flush();
  d.Rect(22, 28, 3, 40, 1.5f, Palette::Highlight);
  d.Rect(72, 28, 3, 40, 1.5f, Palette::Highlight);
  d.Rect(40, 48, 20, 2, 1, Palette::Highlight);
}

void Crate(Drawing& d, int rarity) {
  // Rarity 2 and above gets the coin colour, 1 gets metal, and everything else, negative values
  // included, the brown rim.
  const Engine::Color rim = rarity >= 2 ? Palette::Coin : rarity == 1 ? Palette::Metal : Hex(0xC98E5A);
  d.PartRect(18, 24, 64, 62, 6, Palette::Wood);
  d.Flush();
  // Uses the same rectangle and corner radius as the crate's body, so a change to one must be made
  // to the other.
  d.Canvas().RoundRectOutline(d.S(18), d.S(24), d.S(64), d.S(62), d.S(6), d.S(6), rim);
  d.Line(26, 32, 74, 78, 5, Palette::WoodDark);
  d.Shine(24, 27, 40);
}

}  // namespace

// Matches anywhere in the name: "Kipas Angin" becomes "kipas angin", which contains "kipas" and
// gives Fan. A name holding both "lampu" and "taman" gives Lamp, since that entry comes first. The
// keywords themselves must be lower case or they can never match.
FigureFacility::Object FigureFacility::ObjectFor(const std::string& name) {
  std::string lower(name);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [word, object] : KEYWORDS) {
    if (lower.find(word) != std::string::npos) return object;
  }
  return Object::Crate;
}

Engine::ArtImage FigureFacility::Paint(Object object, int rarity, int size) {
  Drawing d(size);
  // An Object value without a case here would leave the picture empty. Only the crate makes use of
  // the rarity.
  switch (object) {
    case Object::Fan:
      Fan(d);
      break;
    case Object::ShoeRack:
      ShoeRack(d);
      break;
    case Object::Lamp:
      Lamp(d);
      break;
    case Object::ClothesLine:
      ClothesLine(d);
      break;
    case Object::Dispenser:
      Dispenser(d);
      break;
    case Object::Doormat:
      Doormat(d);
      break;
    case Object::Television:
      Television(d);
      break;
    case Object::Fridge:
      Fridge(d);
      break;
    case Object::WashingMachine:
      WashingMachine(d);
      break;
    case Object::Router:
      Router(d);
      break;
    case Object::AirConditioner:
      AirConditioner(d);
      break;
    case Object::Camera:
      Camera(d);
      break;
    case Object::Pool:
      Pool(d);
      break;
    case Object::Garden:
      Garden(d);
      break;
    case Object::Lift:
      Lift(d);
      break;
    case Object::Dumbbell:
      Dumbbell(d);
      break;
    case Object::Crate:
      Crate(d, rarity);
      break;
  }
  // Paints parts that a painter queued after its own last Flush; without this they would be
  // missing from the image.
  d.Flush();
  return d.Take();
}

}  // namespace Halvex::Vadozu::Pyrel::Art
