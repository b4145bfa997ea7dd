#pragma once
// The rarity art a card popup draws: backgrounds and frames, one sprite per RarityType.
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Render/Sprite.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

struct RaritySpriteSet {
  using SpriteList = std::vector<std::shared_ptr<const Engine::Sprite>>;

  SpriteList raritySprites;
  SpriteList rarityFrames;
  SpriteList facilityRarityFrames;
  SpriteList rarityFramesWithLevel;
  SpriteList facilityRarityFramesWithLevel;

  /// A table row's RarityType as an index into the lists; -1 for a rarity name that does not parse.
  template <class Row>
  static int RarityOf(const Row& row) {
    try {
      return static_cast<int>(row.rarityEnum());
    } catch (const std::exception&) {
      return -1;
    }
  }

  /// The entry at `index`, or none past the list, so a rarity without art draws nothing.
  static std::shared_ptr<const Engine::Sprite> At(const SpriteList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)];
  }
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
