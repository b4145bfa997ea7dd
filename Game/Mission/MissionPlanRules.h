#pragma once
// Checks, when the mission tables load, that every rank's plan can be drawn up: a rank needs at
// least one mission to claim, no more than it plans, and enough randomizable categories for the
// places that have no fixed mission. A broken table is refused with the table and rank named, so
// the game never meets a plan it cannot fill.
#include <vector>

#include "Game/Mission/MissionCategoryDict.h"
#include "Game/Mission/MissionStatic.h"
#include "Game/Mission/RankMissionDB.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionPlanRules {
 public:
  MissionPlanRules() = delete;

  /// Throws a DatabaseContentException naming "RankMission" and the rank whose plan breaks a rule.
  static void Check(const std::vector<RankMissionDB>& ranks, const MissionStatic& statics,
                    const MissionCategoryDict& categories);
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
