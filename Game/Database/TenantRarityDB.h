#pragma once

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "TenantRarity"; row index = RarityType.
struct TenantRarityDB {
  /// Draw weight.
  float probability = 0;
  int maxLevel = 0;
  float effectMultiplier = 0;

  template <class V>
  void Reflect(V& v) {
    v("probability", probability);
    v("maxLevel", maxLevel);
    v("effectMultiplier", effectMultiplier);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
