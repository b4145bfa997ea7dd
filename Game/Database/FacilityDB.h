#pragma once
#include <optional>
#include <string>

#include "Game/Database/FacilityEffectType.h"
#include "Game/Database/RarityType.h"
#include "Game/Database/TableEnum.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Facility".
struct FacilityDB {
  std::string id;
  std::string name;
  /// A RarityType name.
  std::string rarityType;
  /// A FacilityEffectType name.
  std::string effectType;
  bool isPercentage = false;
  /// Effect per level.
  float valueMultiplier = 0;
  int unlockedAtRank = 0;

  /// Parsed on every read, ignoring case; throws TableEnumException for an unknown name.
  RarityType rarityEnum() const { return ParseTableEnum<RarityType>(rarityType, true); }
  /// Parsed on every read, ignoring case; throws TableEnumException for an unknown name.
  FacilityEffectType effectEnum() const { return ParseTableEnum<FacilityEffectType>(effectType, true); }

  /// The effect at `ownedLevel` + 1 when `upgrade`, else at level 1 when `isOneLevel`, else at
  /// `ownedLevel`: "12.50%" when the effect is a percentage, otherwise a whole number.
  std::string GetEffectValueString(bool isOneLevel, bool upgrade, int ownedLevel) const;
  /// The effect's label, or nothing for All.
  std::optional<std::string> GetTypeDescription() const;

  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("name", name);
    v("rarityType", rarityType);
    v("effectType", effectType);
    v("isPercentage", isPercentage);
    v("valueMultiplier", valueMultiplier);
    v("unlockedAtRank", unlockedAtRank);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
