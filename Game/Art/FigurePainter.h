#pragma once
// Paints a figure from its look in the game's flat style: a big round head, a short body, a
// dark outline around the whole and a light highlight on top. The same drawing, larger and cut
// at the chest, is the portrait on the cards.
#include "Engine/Render/ArtImage.h"
#include "Game/Art/ArtCanvas.h"
#include "Game/Art/FigureLook.h"

namespace Halvex::Vadozu::Pyrel::Art {

class FigurePainter {
 public:
  /// Height of the whole figure in the units its parts are laid out in.
  static constexpr float FIGURE_UNITS = 100.0f;
  /// Share of a full figure texture's height left free under the feet.
  static constexpr float FEET_MARGIN = 0.03f;

  /// A `width` x `height` picture with the figure standing on its bottom edge, filling the
  /// height (less FEET_MARGIN and the look's height factor).
  static Engine::ArtImage Figure(const FigureLook& look, int width, int height);
  /// A square picture of the head and shoulders.
  static Engine::ArtImage Portrait(const FigureLook& look, int size);
  /// Draws the figure centred on `cx` with its feet on `baseline`, `unit` pixels per layout unit.
  static void Paint(ArtCanvas& canvas, const FigureLook& look, float cx, float baseline, float unit);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
