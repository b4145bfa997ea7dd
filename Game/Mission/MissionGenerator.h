#pragma once
// Draws up a rank's plan of mission seeds and turns a seed into an active mission. The plan is
// deterministic: places without a fixed mission cycle through the randomizable categories in
// table order, each at most its maxAppear times.
#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

#include "Game/UserData/MissionCategory.h"
#include "Game/UserData/MissionData.h"
#include "Game/UserData/MissionDataSeed.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionCalculator;
class MissionCategoryDict;
class MissionStatic;

/// The mission tables cannot fill a rank's plan.
class MissionPlanException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MissionGenerator {
 public:
  void Init(const MissionStatic& missionStatic, const MissionCategoryDict& categoryDict,
            const MissionCalculator& calculator);

  /// The `missionCount` seeds of `rank` at `tier`. Throws MissionPlanException when a place
  /// needs a randomizable category and none is left, std::logic_error before Init.
  std::vector<UserData::MissionDataSeed> GenerateMissionSeed(int rank, int missionCount, int tier);
  /// A new active mission from `seed`, its goal sized now. Throws std::logic_error before Init.
  UserData::MissionData GenerateMission(const UserData::MissionDataSeed& seed) const;
  /// The category a mission of `category` is stored under: an Exact member's base.
  static UserData::MissionCategory GetValidMissionCategory(UserData::MissionCategory category);
  /// A random room (global index) that is ready to unlock and not yet the target of an active
  /// room-upgrade mission; 0 when none is left.
  static int GetValidRoomID();

 private:
  void RefillPool();
  void RequireInit() const;

  const MissionStatic* _missionStatic = nullptr;
  const MissionCategoryDict* _missionCategoryDict = nullptr;
  const MissionCalculator* _missionCalculator = nullptr;
  /// Front = next.
  std::deque<UserData::MissionCategory> _randomPool;
  /// Times each category has been put into the pool during the current plan.
  std::map<UserData::MissionCategory, int> _appearCount;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
