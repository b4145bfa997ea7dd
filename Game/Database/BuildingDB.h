#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Building".
struct BuildingDB {
  std::string id;
  /// The default name, shown while the saved name is empty.
  std::string placeholder;
  /// Construction time in seconds.
  std::int64_t builtTime = 0;
  double builtPrice = 0;
  /// Decimal exponents of the income bands.
  std::vector<int> incomeExps;
  /// Decimal exponents of the upgrade price bands.
  std::vector<int> upgradeRoomExps;
  int unlockAtRank = 0;

  /// builtPrice less the PurchaseDiscount bonus share of it (no bonus without a modifier in the
  /// scene), never below 0.
  double discountedBuiltPrice() const;

  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("placeholder", placeholder);
    v("builtTime", builtTime);
    v("builtPrice", builtPrice);
    v("incomeExps", incomeExps);
    v("upgradeRoomExps", upgradeRoomExps);
    v("unlockAtRank", unlockAtRank);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
