// Mission goals sized from the scene's economy: a money goal from the unlocked rooms' income, a
// room-upgrade goal from the levels the room's upgrader says a budget pays for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomUpgrader.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Mission::MissionManager;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;

class MissionEconomyTest : public VornTesting::ComplexFixture {
 protected:
  MissionEconomyTest() {
    // Flat curves, so every room rents from level 1.
    for (int slot = 0; slot < 5; ++slot) {
      const std::filesystem::path path = shipped_.File("Data/Building Curve/" + std::to_string(slot) + ".json");
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << R"({"incomeCurve":[{"keys":[{"time":0,"value":1},{"time":1,"value":1}]}],
                                                  "upgradePriceCurve":[{"keys":[{"time":0,"value":1},{"time":1,"value":1}]}]})";
    }
    database_->LoadDatabase();
    missions_ = &Engine::GameObject::Create("Missions").AddComponent<MissionManager>();
    Generate();
    Room(0, 0)->FillRoom(*database_->tenants().Find("t1"));
  }
  MissionManager* missions_ = nullptr;
};

TEST_F(MissionEconomyTest, GoalsAreSizedFromTheRoomsOfTheScene) {
  const double minute = getter_->GetUnlockedRoomIncomes(true, 60);
  ASSERT_GT(minute, 0);
  const int benchmark = static_cast<int>(2000 / minute) + 1;  // above the rank-0 floor of 1000
  EXPECT_DOUBLE_EQ(missions_->calculator().CalculateMissionGoal(MissionCategory::EarnMoney, benchmark, 0),
                   benchmark * minute);

  // A room goal is the number of levels the budget (the same minute of income, at least 5000)
  // buys in a row on that room.
  const double budget = std::max(benchmark * minute, 5000.0);
  const int count = Room(0, 0)->upgrader()->GetMaxableUpgradeCount(budget);
  ASSERT_GT(count, 1);
  EXPECT_DOUBLE_EQ(missions_->calculator().CalculateMissionGoal(MissionCategory::UpgradeRoom, benchmark, 0), count);
}

}  // namespace
