/*
 * Advances the active missions in place and hands out the planned seeds one at a time, in order.
 */
#include "Game/UserData/MissionProgress.h"

#include <cstddef>

namespace Halvex::Vadozu::Pyrel::UserData {

bool MissionProgress::ProgressMission(MissionCategory category, double value, int targetID) {
  bool reached = false;
  for (MissionData& mission : activeMissions) {
    if (mission.category != category) continue;
    if (category == MissionCategory::UpgradeRoom && mission.targetId != targetID) continue;
    mission.progress += value;
    // Progress is not capped at the goal, so a mission already complete reports true again on a
    // later matching call.
    if (mission.progress >= mission.goal) reached = true;
  }
  return reached;
}

std::optional<MissionDataSeed> MissionProgress::GetNextSeed() {
  if (!missionDataSeeds || currentSeed < 0 || static_cast<std::size_t>(currentSeed) >= missionDataSeeds->size()) {
    return std::nullopt;
  }
  // With three seeds and currentSeed 2, this returns the third and leaves 3, so the next call
  // returns none.
  return (*missionDataSeeds)[static_cast<std::size_t>(currentSeed++)];
}

MissionData* MissionProgress::GetDataByCategory(MissionCategory category) {
  for (MissionData& mission : activeMissions) {
    if (mission.category == category) return &mission;
  }
  return nullptr;
}

}  // namespace Halvex::Vadozu::Pyrel::UserData
