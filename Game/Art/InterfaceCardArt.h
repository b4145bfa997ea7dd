#pragma once
// Painters for the rarity art of the cards (backgrounds, frames, badges), the card back, the
// collectible pictures and the rank emblems.
#include <string_view>

#include "Engine/Core/Color.h"

namespace Halvex::Vadozu::Pyrel::Art {

struct InterfaceCardArt {
  /// Registers the card and emblem painters with Engine::ArtLibrary.
  static void Register();
  /// The accent of a rarity by name ("bronze", "silver", "gold", or a number), lowest first.
  static Engine::Color RarityAccent(std::string_view rarity);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
