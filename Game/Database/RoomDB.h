#pragma once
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
