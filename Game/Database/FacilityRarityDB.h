#pragma once

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "FacilityRarity"; row index = RarityType.
struct FacilityRarityDB {
  /// Draw weight.
  float probability = 0;
  int maxLevel = 0;

  template <class V>
  void Reflect(V& v) {
    v("probability", probability);
    v("maxLevel", maxLevel);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
