/*
 * Turns a mission's category and benchmark into the number the player has to reach. Money goals
 * follow room income but cannot fall below a floor that grows with rank; room goals convert such
 * an amount into a count of upgrades. Income and upgrade counts come from functions set from
 * outside, while rank and owned counts are read from the user data at each call.
 */
#include "Game/Mission/MissionCalculator.h"

#include "Engine/Core/Ref.h"
#include "Game/Room/RoomMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Mission {

using UserData::MissionCategory;
using UserData::UserDataManager;

namespace {

int RankLevel() {
  const auto& rank = UserDataManager::data.rank;
  return rank ? rank->level : 0;
}

// Rooms know their slot and building; a mission names the room by its global index.
const Room::RoomMain* FindUnlockedRoom(int targetID) {
  const Vorn::VornMain* vorn = Vorn::VornMain::instance();
  if (vorn == nullptr) return nullptr;
  for (const Engine::Ref<Room::RoomMain>& ref : vorn->unlockedRooms) {
    const Room::RoomMain* room = ref.Get();
    // Example: slot 3 of building 2 has the global index 2 × 5 + 3 = 13.
    if (room != nullptr && room->buildingId * Vorn::VornMain::BUILDING_ROOM_COUNT + room->id == targetID) return room;
  }
  return nullptr;
}

}  // namespace

double MissionCalculator::CalculateMissionGoal(MissionCategory category, int benchmark, int targetID) const {
  switch (category) {
    case MissionCategory::UpgradeRoom:
      return CalculateGoalRoom(benchmark, targetID);
    case MissionCategory::EarnMoney:
    case MissionCategory::SpentMoney:
      return CalculateGoalMoney(benchmark);
    default:
      // Every other category, the Exact ones included, takes the table's number as its goal
      // unscaled.
      return benchmark;
  }
}

double MissionCalculator::CalculateGoalRoom(int benchmark, int targetID) const {
  const double budget = GetMoneyRequired(benchmark, 5000);
  const Room::RoomMain* room = FindUnlockedRoom(targetID);
  if (room == nullptr) return ROOM_GOAL_WITHOUT_ROOM;
  const int count = upgradeCountSource_ ? upgradeCountSource_(*room, budget) : 0;
  // At least one upgrade, so a budget too small for any level never gives a goal that is complete
  // from the start.
  return count > 1 ? count : 1;
}

double MissionCalculator::GetMoneyRequired(int benchmark, double minConstant) const {
  const double income = incomeSource_ ? incomeSource_(MONEY_GOAL_SECONDS) : 0.0;
  // Example: rank 3 has factor 40, so with 1000 the floor is 40000; an income of 500 a minute
  // times benchmark 20 gives 10000, and the floor wins.
  const double floor = static_cast<double>(GetMinimumValueVariable(RankLevel())) * minConstant;
  const double earned = income * benchmark;
  return earned >= floor ? earned : floor;
}

std::int64_t MissionCalculator::GetMinimumValueVariable(int rank) {
  // The formula would give 10 for rank 0 as well, so this case is what lowers it to 1. Ranks 2, 3
  // and 4 give 20, 40 and 70.
  if (rank == 0) return 1;
  if (rank == 1) return 10;
  // Wide arithmetic: a damaged save's rank must not overflow.
  const std::int64_t r = rank;
  return (r * (r - 1) / 2) * 10 + 10;
}

double MissionCalculator::GetContinousMissionProgress(MissionCategory category) const {
  switch (category) {
    case MissionCategory::OwnBuilding:
      return UserDataManager::GetOwnBuildingCount();
    case MissionCategory::OwnStaffLevel:
      return UserDataManager::GetMaxLevelStaff();
    case MissionCategory::OwnRoom:
      return UserDataManager::GetOwnRoomCount();
    default:
      return 0;
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
