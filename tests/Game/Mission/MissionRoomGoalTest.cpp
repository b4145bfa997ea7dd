// Room-upgrade goals against the complex of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Mission/MissionCalculator.h"
#include "Game/Room/RoomMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Mission::MissionCalculator;
using Halvex::Vadozu::Pyrel::Room::RoomMain;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;
using Halvex::Vadozu::Pyrel::Vorn::VornMain;

class MissionRoomGoalTest : public Testing::EngineFixture {
 protected:
  MissionRoomGoalTest() {
    // The save is static and outlives a test, so each one starts from a fresh copy.
    UserDataManager::data = VornProgress{};
    // This has to come before AddUnlockedRoom, which appends to the list of this component.
    vorn_ = &Engine::GameObject::Create("Vorn").AddComponent<VornMain>();
    // Slot 2 of building 1 (room 7) and slot 0 of building 0 (room 0) are unlocked.
    AddUnlockedRoom(1, 2);
    AddUnlockedRoom(0, 0);
    calculator_.SetUpgradeCountSource([this](const RoomMain& room, double budget) {
      // A room's number is building times 5 plus slot, so slot 2 of building 1 is recorded as 7.
      // The source reads upgrades_ when called, so a test can change it after construction.
      asked_.push_back({room.buildingId * 5 + room.id, budget});
      return upgrades_;
    });
  }

  void AddUnlockedRoom(int buildingId, int slot) {
    RoomMain& room = Engine::GameObject::Create("Room").AddComponent<RoomMain>();
    room.buildingId = buildingId;
    room.id = slot;
    vorn_->unlockedRooms.push_back(&room);
  }

  struct Asked {
    int room;
    double budget;
  };
  VornMain* vorn_ = nullptr;
  MissionCalculator calculator_;
  int upgrades_ = 0;
  std::vector<Asked> asked_;
};

TEST_F(MissionRoomGoalTest, GoalIsTheAffordableUpgradesOfTheTargetRoomAndAtLeastOne) {
  struct Case {
    int target;
    int upgrades;
    double goal;
  };
  // Each row is target room, affordable upgrades and expected goal. With room 7 and no affordable
  // upgrade the goal is still 1, so it can't be complete from the start.
  const std::vector<Case> cases = {
      {7, 4, 4},
      {7, 1, 1},
      {7, 0, 1},
      {0, 12, 12},
      // Room 2 is slot 2 of building 0, which is locked; slot 2 of building 1 is not room 2.
      {2, 4, MissionCalculator::ROOM_GOAL_WITHOUT_ROOM},
      {6, 4, MissionCalculator::ROOM_GOAL_WITHOUT_ROOM},
  };
  for (const Case& c : cases) {
    upgrades_ = c.upgrades;
    asked_.clear();
    EXPECT_DOUBLE_EQ(calculator_.CalculateMissionGoal(MissionCategory::UpgradeRoom, 3, c.target), c.goal)
        << "room " << c.target << " with " << c.upgrades << " affordable upgrades";
    if (c.goal != MissionCalculator::ROOM_GOAL_WITHOUT_ROOM) {
      // Stops the test before asked_[0] is read from an empty list.
      ASSERT_EQ(asked_.size(), 1u);
      EXPECT_EQ(asked_[0].room, c.target);
    }
  }
}

TEST_F(MissionRoomGoalTest, BudgetIsTheMoneyGoalWithARoomFloor) {
  upgrades_ = 2;
  UserDataManager::data.rank->level = 2;  // floor factor 20
  calculator_.CalculateGoalRoom(3, 7);
  ASSERT_EQ(asked_.size(), 1u);
  // No income source is set yet, so the floor decides: 20 times 5000 is 100000.
  EXPECT_DOUBLE_EQ(asked_[0].budget, 20 * 5000.0);

  // Now 3 times 50000 gives 150000, which is above the floor of 100000 and is used as it is. The
  // list was not cleared, so this question is the second entry.
  calculator_.SetIncomeSource([](float) { return 50000.0; });
  calculator_.CalculateGoalRoom(3, 7);
  ASSERT_EQ(asked_.size(), 2u);
  EXPECT_DOUBLE_EQ(asked_[1].budget, 150000.0);
}

}  // namespace
