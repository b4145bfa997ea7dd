#pragma once
#include <string>

#include "Game/Database/PurchaseSpawnType.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Purchase": a pack sold through the store.
struct PurchaseDB {
  /// The shop row a pack's boost runs, is saved and resumes as; it must double income.
  static constexpr int BOOST_SHOP_ID = 1;

  std::string id;
  /// The store product id.
  std::string storeId;
  PurchaseSpawnType spawnType = PurchaseSpawnType::Always;
  double gem = 0;
  /// Facility shards granted.
  int facility = 0;
  /// Days of doubled income.
  int boost = 0;
  /// "day:" + weekday or "date:" + day of the month.
  std::string spawnTime;
  /// Length of the offer window in days.
  int spawnDuration = 0;

  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("storeId", storeId);
    v("spawnType", spawnType);
    v("gem", gem);
    v("facility", facility);
    v("boost", boost);
    v("spawnTime", spawnTime);
    v("spawnDuration", spawnDuration);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
