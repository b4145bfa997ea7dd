#pragma once
#include <optional>
#include <vector>

#include "Game/UserData/MissionCategory.h"
#include "Game/UserData/MissionData.h"
#include "Game/UserData/MissionDataSeed.h"

namespace Halvex::Vadozu::Pyrel::UserData {

/// The rank's planned missions and the active ones.
class MissionProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    v("missionDataSeeds", missionDataSeeds);
    v("currentSeed", currentSeed);
    v("activeMissions", activeMissions);
  }

  /// Adds `value` to every active mission of `category` (for UpgradeRoom only those on room
  /// `targetID`); true when any of them has reached its goal.
  bool ProgressMission(MissionCategory category, double value, int targetID);
  /// The seed at `currentSeed`, advancing it; none when the plan is none or used up.
  std::optional<MissionDataSeed> GetNextSeed();
  /// The first active mission of `category`, or null.
  MissionData* GetDataByCategory(MissionCategory category);

  std::optional<std::vector<MissionDataSeed>> missionDataSeeds;
  /// Index of the next planned mission.
  int currentSeed = 0;
  std::vector<MissionData> activeMissions;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
