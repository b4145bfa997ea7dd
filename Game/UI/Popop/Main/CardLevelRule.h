#pragma once
// The one place that reads how many shards a card needs for its next level, and whether it can
// still level up, so that no popup indexes the requirement table by hand.
#include <optional>

#include "Game/Database/FacilityDB.h"
#include "Game/Database/TenantDB.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class CardLevelRule {
 public:
  /// Shards a card of `level` needs for the next level (levels outside the table read its nearest
  /// row); none while no requirement table is loaded.
  static std::optional<int> RequiredCount(int level);
  /// The card holds enough shards for the next level and is below `maxLevel` (0: no known cap).
  static bool CanLevelUp(int count, int level, int maxLevel);
  /// Whether `level` has reached `maxLevel`; never for an unknown cap (0).
  static bool IsMaxLevel(int level, int maxLevel) { return maxLevel > 0 && level >= maxLevel; }
  /// The tenant's rarity cap; 0 when the rarity has no row or no tables are loaded.
  static int MaxLevel(const Database::TenantDB& tenant);
  static int MaxLevel(const Database::FacilityDB& facility);
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
