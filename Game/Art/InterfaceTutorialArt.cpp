/*
 * Paints the lesson pictures in code, each from filled shapes laid over one another on an
 * ArtCanvas of the requested size. Later shapes cover earlier ones, so a dark or edge-coloured
 * shape goes down first and a smaller one over it leaves an outline. Positions are fractions of
 * the width and height, with y growing downwards. Register ties each painter to its texture name,
 * and the size comes from the interface's layout table.
 */
#include "Game/Art/InterfaceTutorialArt.h"

#include "Engine/Render/ArtImage.h"
#include "Game/Art/ArtCanvas.h"
#include "Game/Art/InterfacePaint.h"
#include "Game/Art/Palette.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

namespace IP = InterfacePaint;
using Engine::ArtImage;
using Engine::Color;

float F(int v) { return static_cast<float>(v); }

// The landlady who shows a new owner around: a round face, a bun, an apron over a teal dress.
ArtImage Guide(int w, int h) {
  ArtCanvas canvas(w, h);
  // At the listed 200 x 260 the head is centred at (100, 104), with an outline radius of 50 and a
  // skin radius of 45, which leaves a 5 pixel rim.
  const float W = F(w), H = F(h);
  // Body.
  canvas.Ellipse(W * 0.5f, H * 0.92f, W * 0.42f, H * 0.3f, Palette::Outline);
  // The body's centre is at 0.92 of the height and its radius is 0.27, so the lower part falls
  // outside the picture and the figure is cut off at the bottom edge.
  canvas.Ellipse(W * 0.5f, H * 0.92f, W * 0.39f, H * 0.27f, Palette::RoofTeal);
  canvas.RoundRect(W * 0.36f, H * 0.7f, W * 0.28f, H * 0.3f, W * 0.05f, Palette::Paper);
  // Neck and head.
  canvas.Rect(W * 0.44f, H * 0.56f, W * 0.12f, H * 0.12f, Palette::SkinLight);
  // The bun comes before the head so that the head's outline covers the place where they overlap.
  canvas.Circle(W * 0.5f, H * 0.14f, W * 0.11f, Palette::Outline);
  canvas.Circle(W * 0.5f, H * 0.14f, W * 0.09f, Palette::HairBrown);
  canvas.Circle(W * 0.5f, H * 0.4f, W * 0.25f, Palette::Outline);
  canvas.Circle(W * 0.5f, H * 0.4f, W * 0.225f, Palette::SkinLight);
  // The fringe goes over the face but ends at 0.34 of the height, clear of the eyes at 0.4.
  canvas.Ellipse(W * 0.5f, H * 0.25f, W * 0.23f, H * 0.09f, Palette::HairBrown);
  // Eyes, cheeks and a smile.
  canvas.Circle(W * 0.41f, H * 0.4f, W * 0.025f, Palette::Ink);
  canvas.Circle(W * 0.59f, H * 0.4f, W * 0.025f, Palette::Ink);
  canvas.Circle(W * 0.35f, H * 0.47f, W * 0.035f, Palette::Fabric.WithAlpha(0.45f));
  canvas.Circle(W * 0.65f, H * 0.47f, W * 0.035f, Palette::Fabric.WithAlpha(0.45f));
  canvas.Line({W * 0.43f, H * 0.5f}, {W * 0.5f, H * 0.53f}, W * 0.02f, Palette::Ink);
  canvas.Line({W * 0.5f, H * 0.53f}, {W * 0.57f, H * 0.5f}, W * 0.02f, Palette::Ink);
  return canvas.Take();
}

// The tail that joins the speech bubble to the guide, pointing left.
ArtImage BubbleTail(int w, int h) {
  ArtCanvas canvas(w, h);
  const float W = F(w), H = F(h);
  // Both triangles run to the right edge, so the side that meets the bubble gets no edge line.
  canvas.Triangle({0, H * 0.5f}, {W, H * 0.1f}, {W, H * 0.9f}, Palette::PanelEdge);
  canvas.Triangle({W * 0.12f, H * 0.5f}, {W, H * 0.2f}, {W, H * 0.8f}, Palette::Panel);
  return canvas.Take();
}

// A pointing hand, finger up; its rectangle's top centre is the fingertip.
ArtImage Hand(int w, int h) {
  ArtCanvas canvas(w, h);
  const float W = F(w), H = F(h);
  canvas.RoundRect(W * 0.38f, H * 0.02f, W * 0.24f, H * 0.6f, W * 0.12f, Palette::Outline);
  canvas.RoundRect(W * 0.42f, H * 0.05f, W * 0.16f, H * 0.56f, W * 0.08f, Palette::Paper);
  canvas.RoundRect(W * 0.2f, H * 0.42f, W * 0.62f, H * 0.5f, W * 0.16f, Palette::Outline);
  canvas.RoundRect(W * 0.24f, H * 0.45f, W * 0.54f, H * 0.44f, W * 0.13f, Palette::Paper);
  canvas.RoundRect(W * 0.3f, H * 0.86f, W * 0.42f, H * 0.12f, W * 0.04f, Palette::ButtonBlue);
  // These lines carry the finger's two inner edges, at 0.42 and 0.58 of the width, down over the
  // palm that was painted across them.
  canvas.Line({W * 0.42f, H * 0.55f}, {W * 0.42f, H * 0.7f}, W * 0.02f, Palette::PanelEdge);
  canvas.Line({W * 0.58f, H * 0.55f}, {W * 0.58f, H * 0.7f}, W * 0.02f, Palette::PanelEdge);
  return canvas.Take();
}

ArtImage Ring(int w, int h) {
  ArtCanvas canvas(w, h);
  const float W = F(w), H = F(h);
  // Thickness and corners follow the width alone: 7.2 pixels at 120 x 120, but 14.4 at 240 x 120.
  const float thickness = W * 0.06f;
  canvas.RoundRectOutline(thickness * 0.5f, thickness * 0.5f, W - thickness, H - thickness, W * 0.2f, thickness,
                          Palette::Coin);
  canvas.RoundRectOutline(thickness * 1.5f, thickness * 1.5f, W - 3 * thickness, H - 3 * thickness, W * 0.16f,
                          thickness * 0.4f, Palette::Paper.WithAlpha(0.8f));
  return canvas.Take();
}

// A small downward triangle that bobs under a finished line.
ArtImage Continue(int w, int h) {
  ArtCanvas canvas(w, h);
  const float W = F(w), H = F(h);
  canvas.Triangle({W * 0.1f, H * 0.2f}, {W * 0.9f, H * 0.2f}, {W * 0.5f, H * 0.85f}, Palette::Outline);
  canvas.Triangle({W * 0.22f, H * 0.28f}, {W * 0.78f, H * 0.28f}, {W * 0.5f, H * 0.72f}, Palette::ButtonOrange);
  return canvas.Take();
}

}  // namespace

// The names must match rows of the layout table in InterfaceSprites.cpp, so renaming one means
// changing both. Ring serves two names, and only the listed size tells the pictures apart.
void InterfaceTutorialArt::Register() {
  IP::RegisterNamed(GUIDE, Guide);
  IP::RegisterNamed(BUBBLE_TAIL, BubbleTail);
  IP::RegisterNamed(HAND, Hand);
  IP::RegisterNamed(RING, Ring);
  IP::RegisterNamed(RING_WIDE, Ring);
  IP::RegisterNamed(CONTINUE, Continue);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
