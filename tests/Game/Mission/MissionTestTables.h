#pragma once
// The smallest mission tables the game accepts, for scenes that load the game tables but do not
// test the mission rules: every rank plans one tap mission too long to finish by accident.
#include <map>
#include <string>

namespace MissionTesting {

inline void AddMinimalMissionTables(std::map<std::string, std::string>& tables) {
  tables["Tier"] = R"([{"tier":0,"minRank":0,"maxRank":99}])";
  tables["StaticMission"] = "[]";
  tables["MissionCategory"] =
      R"([{"missionCategory":"Tap","isContinuous":false,"isRandomizable":true,"maxAppear":0,"tierValue":[1000000]}])";
  tables["RankMission"] = R"([{"rank":0,"missionRequired":1,"missionCount":1}])";
  tables["RankTier"] = R"([{"rankTier":0,"minRank":0,"maxRank":99}])";
}

}  // namespace MissionTesting
