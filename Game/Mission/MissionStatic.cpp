/*
 * Files fixed missions in nested maps, by rank and then by order.
 */
#include "Game/Mission/MissionStatic.h"

namespace Halvex::Vadozu::Pyrel::Mission {

void MissionStatic::Init(const std::vector<StaticMissionDB>& rows) {
  for (const StaticMissionDB& row : rows) Add(row);
}

void MissionStatic::Add(const StaticMissionDB& row) { staticMissionDict[row.rank].try_emplace(row.order, row); }

// The pointer leads into the map itself, so it must not be used after that entry is erased or the
// dictionary is cleared.
const StaticMissionDB* MissionStatic::GetStaticMission(int rank, int order) const {
  const auto byRank = staticMissionDict.find(rank);
  if (byRank == staticMissionDict.end()) return nullptr;
  const auto byOrder = byRank->second.find(order);
  return byOrder != byRank->second.end() ? &byOrder->second : nullptr;
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
