// Mission goals sized from the scene's economy: a money goal from the unlocked rooms' income, a
// room-upgrade goal from the levels the room's upgrader says a budget pays for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstddef>
#include <string>
#include <variant>

#include "Engine/Core/GameObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Mission::MissionManager;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;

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

TEST_F(MissionEconomyTest, AClaimsMoneyRewardPaysTheIncomeItShowedEvenAfterTheIncomeRose) {
  const double shown = getter_->GetUnlockedRoomIncomes(true, 30);
  ASSERT_GT(shown, 0);
  auto& active = UserDataManager::data.mission.activeMissions;
  active = {{MissionCategory::Tap, 0, 1, 1}};
  missions_->ClaimMission(active.front());
  // The reward waits in the queue behind the cards the claim also granted.
  using Halvex::Vadozu::Pyrel::Database::PeriodicRewardDB;
  const auto queued = std::find(popup_->nextPopopIDs.begin(), popup_->nextPopopIDs.end(), "Periodic");
  ASSERT_NE(queued, popup_->nextPopopIDs.end());
  const auto* record = std::get_if<PeriodicRewardDB>(&popup_->nextPopopDatas[static_cast<std::size_t>(queued - popup_->nextPopopIDs.begin())]);
  ASSERT_NE(record, nullptr);
  const PeriodicRewardDB reward = *record;

  // A second room rents before the player accepts the reward.
  Room(0, 1)->UnlockRoom(false);
  Room(0, 1)->FillRoom(*database_->tenants().Find("t2"));
  ASSERT_GT(getter_->GetUnlockedRoomIncomes(true, 30), shown);
  const double before = UserDataManager::data.money;
  Engine::GameObject::Create("Rewards").AddComponent<Halvex::Vadozu::Pyrel::Reward::RewardMain>().StartEffect(reward, false);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money - before, shown);
}

}  // namespace
