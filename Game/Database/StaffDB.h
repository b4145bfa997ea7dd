#pragma once

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Staff".
struct StaffDB {
  int level = 0;
  float incomeMultiplier = 0;
  int unlockedAtRank = 0;

  template <class V>
  void Reflect(V& v) {
    v("level", level);
    v("incomeMultiplier", incomeMultiplier);
    v("unlockedAtRank", unlockedAtRank);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
