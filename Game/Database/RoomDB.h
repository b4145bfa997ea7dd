#pragma once
// Band functions: rent and price grow band by band (100 levels each) towards band maxima that are
// powers of ten from the building's exponent table, continued past the table by a repeating
// pattern of exponent steps.
#include <array>
#include <span>
#include <string>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Room": five rows per building, one per slot.
struct RoomDB {
  int id = 0;
  double unlockPrice = 0;
  /// Seconds per income cycle.
  float cycleDuration = 0;
  double initialIncome = 0;
  double incomeConst = 0;
  double initialUpgradePrice = 0;
  double upgradePriceConst = 0;
  /// Staff upgrade price per staff level.
  std::vector<double> upgradeStaffPrices;
  int unlockedAtRank = 0;
  /// Per prop place, the 1-based prop number as decimal text, or "-1" for an empty place.
  std::vector<std::string> props;

  /// Exponent steps per band past the income exponent table.
  static constexpr std::array<int, 3> INCOME_MODIFIERS = {1, 1, 2};
  /// Exponent steps per band past the upgrade price exponent table.
  static constexpr std::array<int, 3> UPGRADE_PRICE_MODIFIERS = {2, 2, 3};

  /// unlockPrice less the PurchaseDiscount bonus share of it, never below 0.
  double discountedUnlockPrice() const;
  /// The rent increment of band `index` (1 or more) for the building row `buildingIndex`; NaN
  /// when the band has no data (no tables, no such building, an empty exponent table).
  double GetRealIncomeMax(int index, int buildingIndex) const;
  /// The price increment of band `index` (1 or more); NaN when the band has no data.
  double GetRealUpgradePriceMax(int index, int buildingIndex) const;
  /// incomeConst × 10^e, e the last exponent plus the steps for the bands past the table.
  double GetPatternedMaximum(int index, std::span<const int> exps, std::span<const int, 3> modifiers) const;
  /// The band maximum incomeConst × 10^exps[index] inside the table, patterned past it.
  double GetBandMaximum(int index, std::span<const int> exps, std::span<const int, 3> modifiers) const;
  static float GetTierMultiplier(int tier) { return static_cast<float>(tier) * 0.1f; }

  /// The same increments from explicit exponent tables.
  double GetRealIncomeMax(int index, std::span<const int> incomeExps) const;
  double GetRealUpgradePriceMax(int index, std::span<const int> upgradeRoomExps) const;

  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("unlockPrice", unlockPrice);
    v("cycleDuration", cycleDuration);
    v("initialIncome", initialIncome);
    v("incomeConst", incomeConst);
    v("initialUpgradePrice", initialUpgradePrice);
    v("upgradePriceConst", upgradePriceConst);
    v("upgradeStaffPrices", upgradeStaffPrices);
    v("unlockedAtRank", unlockedAtRank);
    v("props", props);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
