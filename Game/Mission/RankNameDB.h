#pragma once

namespace Halvex::Vadozu::Pyrel::Mission {

/// One row of the table "RankTier": the title tier of a band of ranks.
struct RankNameDB {
  int rankTier = 0;
  int minRank = 0;
  int maxRank = 0;

  template <class V>
  void Reflect(V& v) {
    v("rankTier", rankTier);
    v("minRank", minRank);
    v("maxRank", maxRank);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
