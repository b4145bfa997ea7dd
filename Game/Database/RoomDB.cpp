/*
 * Works out what a room row does not store: its discounted unlock price and the rent and price
 * increments of a band. The overloads taking a building index look up that building's exponent
 * table and pass it to the overloads taking a span, which subtract the previous band's maximum
 * from this band's. NaN stands for missing data, so a caller must test for it before using an
 * increment.
 */
#include "Game/Database/RoomDB.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "Game/Database/DatabaseMain.h"
#include "Game/Database/FacilityEffectType.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

const BuildingDB* FindBuilding(int buildingIndex) {
  const DatabaseMain* tables = Shell::PQ::Database();
  if (tables == nullptr || buildingIndex < 0 || static_cast<std::size_t>(buildingIndex) >= tables->buildings().size()) {
    return nullptr;
  }
  return &tables->buildings()[static_cast<std::size_t>(buildingIndex)];
}

}  // namespace

double RoomDB::discountedUnlockPrice() const {
  const Vorn::VornModifier* modifier = Shell::PQ::Vorn::Modifier();
  const double discount = modifier != nullptr ? modifier->GetBonusEffect(FacilityEffectType::PurchaseDiscount) : 0.0;
  // The discount is a fraction: 0.25 turns 1000 into 750. A fraction above 1 makes the price
  // negative and a NaN fails the comparison below, so both end at 0.
  const double price = unlockPrice - unlockPrice * discount;
  return price > 0.0 ? price : 0.0;
}

double RoomDB::GetPatternedMaximum(int index, std::span<const int> exps, std::span<const int, 3> modifiers) const {
  if (exps.empty()) return kNoValue;
  const int n = static_cast<int>(exps.size());
  double exponent = exps[exps.size() - 1];
  for (int k = 0; k < 3; ++k) {
    // Step k is added once per three bands, first at band n + k. With steps 1, 1, 2 the bands n, n
    // + 1, n + 2 and n + 3 lie 1, 2, 4 and 5 above the last exponent.
    exponent += modifiers[static_cast<std::size_t>(k)] * std::floor(static_cast<double>(index - n + 3 - k) / 3.0);
  }
  return incomeConst * std::pow(10.0, exponent);
}

double RoomDB::GetBandMaximum(int index, std::span<const int> exps, std::span<const int, 3> modifiers) const {
  if (exps.empty() || index < 0) return kNoValue;
  if (static_cast<std::size_t>(index) < exps.size()) return incomeConst * std::pow(10.0, exps[static_cast<std::size_t>(index)]);
  return GetPatternedMaximum(index, exps, modifiers);
}

double RoomDB::GetRealIncomeMax(int index, std::span<const int> incomeExps) const {
  // Band 0 has no band before it to subtract. For exponents {1, 2} and incomeConst 5, band 1 gives
  // 500 - 50 = 450.
  if (index < 1) return kNoValue;
  // Inside the table, at its end and past it, the increment is this band's maximum less the last
  // band's, each maximum taken from the table or, past it, from the pattern.
  return GetBandMaximum(index, incomeExps, INCOME_MODIFIERS) - GetBandMaximum(index - 1, incomeExps, INCOME_MODIFIERS);
}

double RoomDB::GetRealUpgradePriceMax(int index, std::span<const int> upgradeRoomExps) const {
  if (index < 1 || upgradeRoomExps.empty()) return kNoValue;
  const std::size_t n = upgradeRoomExps.size();
  // Inside the table a band's term is upgradePriceConst × 10^F; past it the pattern, which is
  // scaled by incomeConst like the rent's.
  const auto term = [&](int band) {
    if (static_cast<std::size_t>(band) < n) return upgradePriceConst * std::pow(10.0, upgradeRoomExps[static_cast<std::size_t>(band)]);
    return GetPatternedMaximum(band, upgradeRoomExps, UPGRADE_PRICE_MODIFIERS);
  };
  // A band's term is weighted by 4^(band + 1), so band 1 yields 16 × term(1) - 4 × term(0).
  return std::pow(4.0, index + 1) * term(index) - std::pow(4.0, index) * term(index - 1);
}

double RoomDB::GetRealIncomeMax(int index, int buildingIndex) const {
  const BuildingDB* building = FindBuilding(buildingIndex);
  return building != nullptr ? GetRealIncomeMax(index, building->incomeExps) : kNoValue;
}

double RoomDB::GetRealUpgradePriceMax(int index, int buildingIndex) const {
  const BuildingDB* building = FindBuilding(buildingIndex);
  return building != nullptr ? GetRealUpgradePriceMax(index, building->upgradeRoomExps) : kNoValue;
}

}  // namespace Halvex::Vadozu::Pyrel::Database
