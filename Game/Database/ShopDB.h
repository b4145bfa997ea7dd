#pragma once
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/ShopItemType.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Shop": a reward sold for gems.
struct ShopDB : PeriodicRewardDB {
  ShopItemType itemType = ShopItemType::AlwaysAvailable;
  /// Price in gems.
  double price = 0;

  template <class V>
  void Reflect(V& v) {
    PeriodicRewardDB::Reflect(v);
    v("itemType", itemType);
    v("price", price);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
