#pragma once
// Finds the active mission a view shows, so a claim hands the manager the saved entry itself
// even when the view's copy lags behind the entry's progress.
#include <cstddef>
#include <vector>

#include "Game/UserData/MissionData.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionClaim {
 public:
  MissionClaim() = delete;

  /// The active entry of the same category, target and goal, preferring place `index`; null
  /// when none is active any more.
  static const UserData::MissionData* FindActive(const UserData::MissionData& shown, int index) {
    const std::vector<UserData::MissionData>& active = UserData::UserDataManager::data.mission.activeMissions;
    auto matches = [&shown](const UserData::MissionData& entry) {
      return entry.category == shown.category && entry.targetId == shown.targetId && entry.goal == shown.goal;
    };
    if (index >= 0 && static_cast<std::size_t>(index) < active.size() && matches(active[static_cast<std::size_t>(index)])) {
      return &active[static_cast<std::size_t>(index)];
    }
    for (const UserData::MissionData& entry : active) {
      if (matches(entry)) return &entry;
    }
    return nullptr;
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
