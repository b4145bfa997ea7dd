/*
 * Paints the decorative props of a room. Register ties one function to a name prefix in the art
 * library, and the number after that prefix picks the prop. Property asks WorldSprites for the
 * world size of the id, makes a canvas in proportion to it and hands it to Paint through a Frac,
 * which turns shares of the canvas into pixels. Paint draws from back to front, so the order of
 * calls within a case decides what covers what. The image is taken from the canvas last, once
 * Paint has returned.
 */
#include "Game/Art/WorldPropertyArt.h"

#include <algorithm>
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

// Props are painted a little finer than the screen shows them; they are small.
constexpr float kPixelsPerUnit = 80.0f;

// Shapes placed by shares of the canvas, so each prop reads the same at any size.
struct Frac {
  // A reference, not a copy: a Frac must not outlive its canvas, and its const methods can still
  // draw on it.
  ArtCanvas& c;
  float W() const { return static_cast<float>(c.width()); }
  float H() const { return static_cast<float>(c.height()); }
  // Place and size are shares, but radius and the 1.5 outline are pixels, so they weigh more on a
  // small prop. With x 0.25 and w 0.5, a canvas 27 pixels wide gets a box from 6.75 to 20.25.
  void Box(float x, float y, float w, float h, Color fill, float radius = 3.0f) const {
    Plate(c, x * W(), y * H(), w * W(), h * H(), radius, fill, 1.5f);
  }
  void Flat(float x, float y, float w, float h, Color fill) const { c.Rect(x * W(), y * H(), w * W(), h * H(), fill); }
  // The radius is a share of the shorter side, which keeps the ball round on an oblong canvas: r
  // 0.3 on 21 by 18 pixels gives 5.4.
  void Dot(float x, float y, float r, Color fill) const { Ball(c, x * W(), y * H(), r * std::min(W(), H()), fill, 1.5f); }
  // The ends are shares of the canvas while t is a thickness in pixels, so a stroke does not thin
  // out with the prop.
  void Stroke(float x0, float y0, float x1, float y1, float t, Color color) const {
    c.Line({x0 * W(), y0 * H()}, {x1 * W(), y1 * H()}, t, color);
  }
};

// Here y runs downwards, 0 being the top edge and 1 the bottom. A new prop needs a case here and a
// size in the table behind WorldSprites::Property; with only one of them it gets either the wrong
// picture or the fallback size.
void Paint(int id, const Frac& f) {
  switch (id) {
    case 1:  // floor lamp
      f.Stroke(0.5f, 0.3f, 0.5f, 0.96f, 3.0f, Palette::Outline);
      f.Box(0.25f, 0.93f, 0.5f, 0.06f, Palette::WoodDark, 2.0f);
      // A see-through glow as wide as the canvas. It goes on before the shade, which would
      // otherwise be tinted by it.
      f.c.Circle(0.5f * f.W(), 0.22f * f.H(), 0.5f * f.W(), WithAlpha(Palette::WindowLit, 0.25f));
      OutlinedTriangle(f.c, {0.15f * f.W(), 0.3f * f.H()}, {0.85f * f.W(), 0.3f * f.H()}, {0.5f * f.W(), 0.06f * f.H()},
                       Palette::WindowLit, 1.5f);
      break;
    case 2:  // painting
      f.Box(0.02f, 0.04f, 0.96f, 0.92f, Palette::WoodLight);
      f.Flat(0.14f, 0.18f, 0.72f, 0.64f, Palette::SkyDay);
      // The hill stands on the lower edge of the sky: 0.18 + 0.64 = 0.82.
      OutlinedTriangle(f.c, {0.14f * f.W(), 0.82f * f.H()}, {0.6f * f.W(), 0.82f * f.H()}, {0.38f * f.W(), 0.4f * f.H()},
                       Palette::Plant, 1.0f);
      f.Dot(0.7f, 0.36f, 0.1f, Palette::Coin);
      break;
    case 3:  // doormat
      f.Box(0.0f, 0.05f, 1.0f, 0.9f, Palette::ButtonOrange, 4.0f);
      f.Flat(0.1f, 0.35f, 0.8f, 0.3f, Palette::ButtonOrangeDark);
      break;
    case 4:  // books on a wall shelf
      // Tops alternate between 0.1 and 0.18, so the lower books end at 0.8, below the shelf's top
      // edge at 0.72. The shelf is drawn after the loop to hide those ends. With five colours for
      // six books, the last one takes the first colour again.
      for (int b = 0; b < 6; ++b) {
        const Color books[] = {Palette::Fabric, Palette::FabricBlue, Palette::Plant, Palette::Coin, Palette::WallLilac};
        f.Box(0.06f + 0.14f * static_cast<float>(b), 0.1f + 0.08f * static_cast<float>(b % 2), 0.12f, 0.62f, books[b % 5], 1.0f);
      }
      f.Box(0.0f, 0.72f, 1.0f, 0.26f, Palette::WoodDark, 2.0f);
      break;
    case 5:  // small potted plant
      f.Box(0.2f, 0.6f, 0.6f, 0.38f, Palette::Brick);
      // The leaves reach below the pot's rim at 0.6 and are drawn over it, so no gap shows between
      // plant and pot.
      f.Dot(0.35f, 0.4f, 0.3f, Palette::Plant);
      f.Dot(0.65f, 0.35f, 0.3f, Palette::PlantDark);
      break;
    case 6:  // wall clock
      f.Dot(0.5f, 0.5f, 0.46f, Palette::Paper);
      f.Stroke(0.5f, 0.5f, 0.5f, 0.22f, 2.0f, Palette::Ink);
      f.Stroke(0.5f, 0.5f, 0.72f, 0.56f, 2.0f, Palette::Ink);
      break;
    case 7:  // tall plant
      f.Box(0.25f, 0.74f, 0.5f, 0.25f, Palette::Concrete);
      // Leaf centres run from 0.15 to 0.83 in steps of 0.17. Odd leaves sit 0.08 lower in the
      // darker green, which keeps neighbours apart where they overlap.
      for (int k = 0; k < 5; ++k) {
        const float x = 0.15f + 0.17f * static_cast<float>(k);
        f.c.Ellipse(x * f.W(), (0.3f + 0.08f * static_cast<float>(k % 2)) * f.H(), 0.14f * f.W(), 0.3f * f.H(),
                    k % 2 == 0 ? Palette::Plant : Palette::PlantDark);
      }
      // The stem starts at 0.74, the rim of the pot, and lies over the leaves.
      f.Stroke(0.5f, 0.74f, 0.5f, 0.3f, 2.0f, Palette::PlantDark);
      break;
    case 8:  // long rug
      f.Box(0.0f, 0.0f, 1.0f, 1.0f, Palette::FabricBlue, 3.0f);
      // Six stripes, from 0.1 to 0.9. The limit of 0.95 falls between the last stripe and the next
      // step at 1.06, so float rounding in the running sum cannot add or drop one.
      for (float x = 0.1f; x < 0.95f; x += 0.16f) f.Flat(x, 0.3f, 0.07f, 0.4f, Palette::Paper);
      break;
    case 9:  // armchair
      f.Box(0.0f, 0.3f, 0.22f, 0.6f, Palette::Fabric, 5.0f);
      f.Box(0.78f, 0.3f, 0.22f, 0.6f, Palette::Fabric, 5.0f);
      // The back overlaps both arms by 0.1 of the width, and the seat is then laid over the back
      // in a lighter shade to stand out from it.
      f.Box(0.12f, 0.05f, 0.76f, 0.6f, Palette::Fabric, 6.0f);
      f.Box(0.16f, 0.5f, 0.68f, 0.32f, Shade(Palette::Fabric, 1.1f), 4.0f);
      f.Flat(0.1f, 0.9f, 0.08f, 0.1f, Palette::Outline);
      f.Flat(0.82f, 0.9f, 0.08f, 0.1f, Palette::Outline);
      break;
    case 10:  // a sleeping cat
      // A plain ellipse has no outline of its own, so a larger dark one goes under the body and
      // its rim is what stays visible.
      f.c.Ellipse(0.5f * f.W(), 0.62f * f.H(), 0.46f * f.W(), 0.36f * f.H(), Palette::Outline);
      f.c.Ellipse(0.5f * f.W(), 0.62f * f.H(), 0.42f * f.W(), 0.3f * f.H(), Palette::ButtonOrange);
      // The canvas is 24 by 13 pixels, so the head's radius comes from the height: 0.42 of 13 is
      // about 5.5.
      f.Dot(0.2f, 0.5f, 0.42f, Palette::ButtonOrange);
      OutlinedTriangle(f.c, {0.08f * f.W(), 0.34f * f.H()}, {0.18f * f.W(), 0.2f * f.H()}, {0.22f * f.W(), 0.4f * f.H()},
                       Palette::ButtonOrange, 1.0f);
      f.Stroke(0.55f, 0.5f, 0.75f, 0.5f, 1.5f, Palette::ButtonOrangeDark);
      break;
    case 11:  // pouf
      f.Box(0.04f, 0.1f, 0.92f, 0.88f, Palette::WallLilac, 8.0f);
      f.Flat(0.1f, 0.45f, 0.8f, 0.1f, Shade(Palette::WallLilac, 0.85f));
      break;
    case 12:  // television on a stand
      f.Box(0.05f, 0.02f, 0.9f, 0.56f, Palette::Ink);
      f.Flat(0.12f, 0.08f, 0.76f, 0.44f, Palette::ButtonBlueDark);
      f.Flat(0.16f, 0.12f, 0.3f, 0.08f, Palette::Highlight);
      f.Box(0.1f, 0.66f, 0.8f, 0.32f, Palette::WoodLight);
      // The neck fills the gap between the set, which ends at 0.02 + 0.56 = 0.58, and the stand,
      // which begins at 0.66. Moving either one means changing this strip too.
      f.Flat(0.45f, 0.58f, 0.1f, 0.08f, Palette::Outline);
      break;
    case 13:  // desk with a computer
      f.Box(0.0f, 0.5f, 1.0f, 0.12f, Palette::Wood, 2.0f);
      f.Box(0.04f, 0.6f, 0.26f, 0.4f, Palette::WoodDark, 2.0f);
      f.Stroke(0.94f, 0.62f, 0.94f, 0.98f, 2.5f, Palette::WoodDark);
      f.Box(0.38f, 0.05f, 0.44f, 0.36f, Palette::Ink);
      f.Flat(0.43f, 0.1f, 0.34f, 0.25f, Palette::Gem);
      // The foot of the screen runs from its lower edge at 0.41 to 0.51, just past the desk's top
      // edge at 0.5, so the two touch.
      f.Flat(0.57f, 0.41f, 0.06f, 0.1f, Palette::Outline);
      break;
    case 14:  // wall shelf with jars
      f.Box(0.0f, 0.7f, 1.0f, 0.22f, Palette::Wood, 2.0f);
      f.Box(0.1f, 0.12f, 0.2f, 0.58f, Palette::Gem, 3.0f);
      f.Box(0.4f, 0.3f, 0.18f, 0.4f, Palette::Coin, 3.0f);
      f.Box(0.68f, 0.2f, 0.22f, 0.5f, Palette::Plant, 3.0f);
      break;
    case 15:  // fridge
      f.Box(0.04f, 0.01f, 0.92f, 0.98f, Palette::Paper, 5.0f);
      // This line parts the two doors, and each handle below stays on its own side of it.
      f.Flat(0.08f, 0.36f, 0.84f, 0.03f, Palette::Outline);
      f.Stroke(0.8f, 0.12f, 0.8f, 0.28f, 2.5f, Palette::Metal);
      f.Stroke(0.8f, 0.45f, 0.8f, 0.65f, 2.5f, Palette::Metal);
      f.Dot(0.3f, 0.2f, 0.1f, Palette::Fabric);
      break;
    case 16:  // guitar on a stand
      f.Stroke(0.5f, 0.06f, 0.5f, 0.5f, 3.0f, Palette::WoodDark);
      f.Box(0.38f, 0.0f, 0.24f, 0.1f, Palette::WoodDark, 2.0f);
      // Both body discs take their radius from the narrow width, 16 pixels, while their centres
      // are shares of the height. The hole comes last, or the discs would cover it.
      f.Dot(0.5f, 0.62f, 0.4f, Palette::ButtonOrange);
      f.Dot(0.5f, 0.82f, 0.48f, Palette::ButtonOrange);
      f.Dot(0.5f, 0.7f, 0.14f, Palette::Ink);
      break;
    case 17:  // speaker
      f.Box(0.02f, 0.02f, 0.96f, 0.96f, Palette::Ink);
      f.Dot(0.5f, 0.3f, 0.22f, Palette::Concrete);
      f.Dot(0.5f, 0.7f, 0.34f, Palette::Concrete);
      break;
    case 18:  // aquarium
      f.Box(0.02f, 0.04f, 0.96f, 0.62f, Hex(0x7CC8E8), 3.0f);
      f.Flat(0.05f, 0.52f, 0.9f, 0.1f, Hex(0xE8D7A0));
      f.c.Ellipse(0.4f * f.W(), 0.32f * f.H(), 0.12f * f.W(), 0.08f * f.H(), Palette::ButtonOrange);
      // The tail's tip at 0.5 lies inside the body, which reaches to 0.4 + 0.12 = 0.52, so the
      // fish has no gap.
      f.c.Triangle({0.5f * f.W(), 0.32f * f.H()}, {0.6f * f.W(), 0.24f * f.H()}, {0.6f * f.W(), 0.4f * f.H()},
                   Palette::ButtonOrange);
      f.Box(0.0f, 0.66f, 1.0f, 0.32f, Palette::WoodDark, 2.0f);
      break;
    case 19:  // mirror
      // Three ellipses, each smaller than the one before: dark edge, frame and glass. Drawn in
      // another order, the larger ones would hide the rest.
      f.c.Ellipse(0.5f * f.W(), 0.5f * f.H(), 0.48f * f.W(), 0.48f * f.H(), Palette::Outline);
      f.c.Ellipse(0.5f * f.W(), 0.5f * f.H(), 0.42f * f.W(), 0.44f * f.H(), Palette::Coin);
      f.c.Ellipse(0.5f * f.W(), 0.5f * f.H(), 0.32f * f.W(), 0.36f * f.H(), Palette::Window);
      f.Stroke(0.36f, 0.3f, 0.5f, 0.2f, 2.0f, Palette::Highlight);
      break;
    case 20:  // sofa
      f.Box(0.08f, 0.1f, 0.84f, 0.55f, Palette::ButtonGreen, 6.0f);
      f.Box(0.0f, 0.35f, 0.14f, 0.52f, Palette::ButtonGreenDark, 5.0f);
      f.Box(0.86f, 0.35f, 0.14f, 0.52f, Palette::ButtonGreenDark, 5.0f);
      // The seat goes over the back and the inner edges of both arms, closing the joints between
      // them.
      f.Box(0.12f, 0.5f, 0.76f, 0.34f, Palette::ButtonGreen, 5.0f);
      f.Flat(0.5f, 0.52f, 0.01f, 0.3f, Palette::ButtonGreenDark);
      f.Flat(0.08f, 0.87f, 0.06f, 0.13f, Palette::Outline);
      f.Flat(0.86f, 0.87f, 0.06f, 0.13f, Palette::Outline);
      break;
    case 21:  // arcade cabinet
      // Together with index 5 in the last case, this needs Palette::Rarity to hold at least six
      // colours.
      f.Box(0.08f, 0.02f, 0.84f, 0.96f, Palette::Rarity[3], 4.0f);
      f.Flat(0.18f, 0.1f, 0.64f, 0.08f, Palette::Coin);
      f.Box(0.18f, 0.22f, 0.64f, 0.3f, Palette::Ink, 2.0f);
      f.Flat(0.24f, 0.27f, 0.52f, 0.2f, Palette::Gem);
      f.Box(0.12f, 0.55f, 0.76f, 0.1f, Palette::PanelDark, 2.0f);
      f.Dot(0.35f, 0.6f, 0.06f, Palette::ButtonRed);
      f.Dot(0.65f, 0.6f, 0.06f, Palette::ButtonBlue);
      break;
    case 22:  // upright piano
      f.Box(0.02f, 0.05f, 0.96f, 0.75f, Palette::Ink, 4.0f);
      f.Flat(0.08f, 0.42f, 0.84f, 0.14f, Palette::Paper);
      // Eight dark keys, from 0.14 to 0.84, on the upper part of the white strip. The next step,
      // 0.94, is well past the limit, so rounding does not change the count.
      for (float x = 0.14f; x < 0.9f; x += 0.1f) f.Flat(x, 0.42f, 0.04f, 0.08f, Palette::Ink);
      f.Flat(0.1f, 0.8f, 0.08f, 0.2f, Palette::Ink);
      f.Flat(0.82f, 0.8f, 0.08f, 0.2f, Palette::Ink);
      break;
    case 23:  // wardrobe
      f.Box(0.02f, 0.01f, 0.96f, 0.95f, Palette::WoodLight);
      f.Flat(0.49f, 0.05f, 0.02f, 0.86f, Palette::WoodDark);
      f.Dot(0.42f, 0.5f, 0.05f, Palette::Coin);
      f.Dot(0.58f, 0.5f, 0.05f, Palette::Coin);
      f.Flat(0.1f, 0.94f, 0.1f, 0.06f, Palette::Outline);
      f.Flat(0.8f, 0.94f, 0.1f, 0.06f, Palette::Outline);
      break;
    // Takes 24 and any id without a case above, zero and negatives included, so an unknown prop
    // still gets a picture. Two overlapping discs and a triangle make the heart; the triangle's
    // top edge lies a little below the disc centres, which hides the seam.
    default:  // neon heart sign
      f.Box(0.02f, 0.05f, 0.96f, 0.9f, Palette::PanelDark, 5.0f);
      f.Dot(0.38f, 0.4f, 0.2f, Palette::Rarity[5]);
      f.Dot(0.62f, 0.4f, 0.2f, Palette::Rarity[5]);
      f.c.Triangle({0.2f * f.W(), 0.46f * f.H()}, {0.8f * f.W(), 0.46f * f.H()}, {0.5f * f.W(), 0.82f * f.H()},
                   Palette::Rarity[5]);
      break;
  }
}

Engine::ArtImage Property(int id) {
  // The size comes from the same sprite the name belongs to, so picture and sprite share their
  // proportions.
  const auto sprite = WorldSprites::Property(id);
  const Engine::Vector2 world = sprite->WorldSize();
  // Rounded, not cut, to whole pixels: 0.34 by 0.78 units become 27 by 62. The floor of 8 keeps a
  // very thin prop from getting an empty canvas.
  ArtCanvas canvas(std::max(8, static_cast<int>(std::lround(world.x * kPixelsPerUnit))),
                   std::max(8, static_cast<int>(std::lround(world.y * kPixelsPerUnit))));
  Paint(id, Frac{canvas});
  return canvas.Take();
}

}  // namespace

void WorldPropertyArt::Register() {
  // WorldSprites::Property builds the matching name as this prefix plus the decimal id. Both sides
  // must keep that form, or the number read here is not the id that was asked for.
  Engine::ArtLibrary::Instance().RegisterFamily(WorldSprites::PROPERTY_PREFIX, [](std::string_view suffix) {
    return Property(LeadingNumber(suffix, 1));
  });
}

}  // namespace Halvex::Vadozu::Pyrel::Art
