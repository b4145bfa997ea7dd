#include "Game/Mission/MissionRank.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Halvex::Vadozu::Pyrel::Mission {

void MissionRank::Init(const std::vector<RankMissionDB>& rows) {
  rankList.insert(rankList.end(), rows.begin(), rows.end());
}

int MissionRank::GetMissionCount(int rank) const { return RowFor(rank).missionCount; }

int MissionRank::GetRequiredMission(int rank) const { return RowFor(rank).missionRequired; }

const RankMissionDB& MissionRank::RowFor(int rank) const {
  if (rankList.empty()) throw std::logic_error("MissionRank: the table \"RankMission\" has no rows");
  const int last = static_cast<int>(rankList.size()) - 1;
  // A negative rank only comes from a damaged save; it reads the first row.
  return rankList[static_cast<std::size_t>(std::clamp(rank, 0, last))];
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
