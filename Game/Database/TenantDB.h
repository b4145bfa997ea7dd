#pragma once
#include <string>
#include <vector>

#include "Game/Database/RarityType.h"
#include "Game/Database/TableEnum.h"
#include "Game/Database/TenantEffectType.h"
#include "Game/Database/TenantGenderType.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Tenant".
struct TenantDB {
  std::string id;
  std::string name;
  /// A TenantGenderType name.
  std::string genderType;
  /// A RarityType name.
  std::string rarityType;
  /// Stay in seconds.
  int lifetime = 0;
  TenantEffectType effectType = TenantEffectType::Income;
  /// Ids of the facilities this tenant strengthens.
  std::vector<std::string> facilityCards;
  float facilityBonus = 0;
  int unlockedAtRank = 0;

  /// Parsed on every read, ignoring case; throws TableEnumException for an unknown name.
  RarityType rarityEnum() const { return ParseTableEnum<RarityType>(rarityType, true); }
  /// Parsed on every read, ignoring case; throws TableEnumException for an unknown name.
  TenantGenderType genderEnum() const { return ParseTableEnum<TenantGenderType>(genderType, true); }
  /// 1 + the rarity row's effectMultiplier, the multiplier first times the saved level when the
  /// player owns this tenant; 1 while no tables are loaded.
  float effectValue() const;

  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("name", name);
    v("genderType", genderType);
    v("rarityType", rarityType);
    v("lifetime", lifetime);
    v("effectType", effectType);
    v("facilityCards", facilityCards);
    v("facilityBonus", facilityBonus);
    v("unlockedAtRank", unlockedAtRank);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
