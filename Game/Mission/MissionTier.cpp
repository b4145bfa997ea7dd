/*
 * Looks up a rank's tier by a linear scan of bands with inclusive ends, where the first match
 * wins.
 */
#include "Game/Mission/MissionTier.h"

namespace Halvex::Vadozu::Pyrel::Mission {

// Appends, so a second call adds to the bands already held.
void MissionTier::Init(const std::vector<TierDB>& rows) { tierList.insert(tierList.end(), rows.begin(), rows.end()); }

int MissionTier::GetTier(int level) const {
  if (tierList.empty()) return 0;
  for (const TierDB& row : tierList) {
    if (row.minRank <= level && level <= row.maxRank) return row.tier;
  }
  return tierList.back().tier;
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
