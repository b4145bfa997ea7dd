/*
 * Numbers the facility effects and pairs each with the name the tables use.
 */
#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// The bonus a facility grants; tables store it as a name.
enum class FacilityEffectType {
  All = 0,
  IncomeCoin = 1,
  OfflineBonus = 2,
  PurchaseDiscount = 3,
  UpgradeDiscount = 4,
  IncomeBonus = 5,
  ProgressSpeed = 6,
  GoldTenantSlower = 7,
  DoubleTapChance = 8,
  DoubleCollectChance = 9,
  SilverFacilityChance = 10,
  ShardBonus = 11,
};

// Entry i names the effect with value i, so ShardBonus = 11 is the twelfth entry; the parameter
// only selects the overload by type.
constexpr std::array<std::string_view, 12> EnumMemberNames(FacilityEffectType) {
  return {"All", "IncomeCoin", "OfflineBonus", "PurchaseDiscount", "UpgradeDiscount", "IncomeBonus", "ProgressSpeed", "GoldTenantSlower", "DoubleTapChance", "DoubleCollectChance", "SilverFacilityChance", "ShardBonus"};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
