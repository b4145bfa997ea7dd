/*
 * Exercises the saved mission state alone, with no engine objects. GetNextSeed walks the planned
 * seeds by moving currentSeed, while ProgressMission adds to the matching entries of
 * activeMissions and GetDataByCategory looks one up there.
 */
#include "Game/UserData/MissionProgress.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace Halvex::Vadozu::Pyrel::UserData;

TEST(MissionProgressTest, GetNextSeedReturnsSeedsInOrderThenNone) {
  MissionProgress mission;
  EXPECT_EQ(mission.GetNextSeed(), std::nullopt);

  mission.missionDataSeeds = std::vector<MissionDataSeed>{
      {MissionCategory::Tap, 10}, {MissionCategory::OwnRoom, 2}, {MissionCategory::EarnMoney, 500}};
  for (int value : {10, 2, 500}) {
    const std::optional<MissionDataSeed> seed = mission.GetNextSeed();
    ASSERT_TRUE(seed.has_value());
    EXPECT_EQ(seed->value, value);
  }
  // The index rests one past the last seed, and asking again does not move it further.
  EXPECT_EQ(mission.currentSeed, 3);
  EXPECT_EQ(mission.GetNextSeed(), std::nullopt);
  EXPECT_EQ(mission.currentSeed, 3);

  // A negative index must yield no seed instead of reading before the list.
  mission.currentSeed = -1;
  EXPECT_EQ(mission.GetNextSeed(), std::nullopt);
}

class ProgressMissionTest : public testing::Test {
 protected:
  void SetUp() override {
    mission.activeMissions = {
        {MissionCategory::Tap, 0, 10, 0},
        {MissionCategory::UpgradeRoom, 7, 2, 0},
        {MissionCategory::UpgradeRoom, 8, 2, 0},
        {MissionCategory::Tap, 0, 3, 0},
    };
  }
  MissionProgress mission;
};

// The cases share one mission state, so progress adds up and their order matters. Room upgrades
// must match the target: 2 for room 8 completes the third mission, and room 5 matches none. Taps
// count whatever target is passed.
TEST_F(ProgressMissionTest, AddsToEveryMatchingMissionAndReportsAnyGoalReached) {
  struct Case {
    MissionCategory category;
    double value;
    int targetID;
    bool reached;
    std::vector<double> progress;
  };
  const std::vector<Case> cases = {
      {MissionCategory::Tap, 2, 0, false, {2, 0, 0, 2}},
      // Only the second tap mission reaches its goal; both advance.
      {MissionCategory::Tap, 1, 99, true, {3, 0, 0, 3}},
      {MissionCategory::UpgradeRoom, 2, 8, true, {3, 0, 2, 3}},
      {MissionCategory::UpgradeRoom, 1, 5, false, {3, 0, 2, 3}},
      {MissionCategory::EarnMoney, 1e6, 0, false, {3, 0, 2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mission.ProgressMission(c.category, c.value, c.targetID), c.reached) << static_cast<int>(c.category);
    for (std::size_t i = 0; i < c.progress.size(); ++i) EXPECT_EQ(mission.activeMissions[i].progress, c.progress[i]);
  }
}

// The result points into activeMissions, so addresses are compared; with no match it is null.
TEST_F(ProgressMissionTest, GetDataByCategoryFindsTheFirstActiveMission) {
  EXPECT_EQ(mission.GetDataByCategory(MissionCategory::Tap), &mission.activeMissions[0]);
  EXPECT_EQ(mission.GetDataByCategory(MissionCategory::UpgradeRoom), &mission.activeMissions[1]);
  EXPECT_EQ(mission.GetDataByCategory(MissionCategory::CollectTenant), nullptr);
}

}  // namespace
