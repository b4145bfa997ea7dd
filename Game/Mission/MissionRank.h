#pragma once
#include <vector>

#include "Game/Mission/RankMissionDB.h"

namespace Halvex::Vadozu::Pyrel::Mission {

/// The mission counts of each rank; a rank past the table reads the last row.
class MissionRank {
 public:
  void Init(const std::vector<RankMissionDB>& rows);
  /// Missions planned for `rank`. Throws std::logic_error while the table is empty.
  int GetMissionCount(int rank) const;
  /// Missions to claim in `rank` before the rank-up. Throws std::logic_error while the table
  /// is empty.
  int GetRequiredMission(int rank) const;
  /// The row that `rank` reads.
  const RankMissionDB& RowFor(int rank) const;

  /// Index = rank.
  std::vector<RankMissionDB> rankList;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
