#pragma once

namespace Halvex::Vadozu::Pyrel::Mission {

/// One row of the table "Tier": the mission tier of a band of ranks.
struct TierDB {
  int tier = 0;
  int minRank = 0;
  int maxRank = 0;

  template <class V>
  void Reflect(V& v) {
    v("tier", tier);
    v("minRank", minRank);
    v("maxRank", maxRank);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
