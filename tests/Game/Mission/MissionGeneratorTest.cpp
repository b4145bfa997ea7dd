// Planning a rank's seeds and turning seeds into missions with their goals and starting progress.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Game/Mission/MissionCalculator.h"
#include "Game/Mission/MissionCategoryDict.h"
#include "Game/Mission/MissionGenerator.h"
#include "Game/Mission/MissionStatic.h"
#include "Game/UserData/UserDataManager.h"

namespace {

using namespace Halvex::Vadozu::Pyrel::Mission;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;
using Halvex::Vadozu::Pyrel::UserData::MissionData;
using Halvex::Vadozu::Pyrel::UserData::MissionDataSeed;
using Halvex::Vadozu::Pyrel::UserData::RoomProgress;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;
using C = MissionCategory;

// Plans mission seeds from small hand-written tables and turns single seeds into missions,
// comparing both with results worked out by hand. In a plan, a fixed row for a place decides its
// category and value, and the randomizable categories take turns in the places left over. A
// mission then gets its goal from the seed's value, the income and the rank, and its starting
// progress from the saved buildings. Rank, buildings and active missions are read from the global
// UserDataManager::data, so a test has to set them before it calls the generator.
std::vector<MissionCategory> Categories(const std::vector<MissionDataSeed>& seeds) {
  std::vector<MissionCategory> result;
  for (const MissionDataSeed& seed : seeds) result.push_back(seed.category);
  return result;
}
std::vector<int> Values(const std::vector<MissionDataSeed>& seeds) {
  std::vector<int> result;
  for (const MissionDataSeed& seed : seeds) result.push_back(seed.value);
  return result;
}

// Binds one generator to tables that a test may refill, and resets the global progress before and
// after each test so that no rank, building or active mission leaks into the next one.
class MissionGeneratorTest : public testing::Test {
 protected:
  MissionGeneratorTest() {
    UserDataManager::data = VornProgress{};
    // The tables are still empty here. Tests fill static_ and dict_ later and expect the generator
    // to see those rows, so it has to refer to these objects instead of copying them.
    generator_.Init(static_, dict_, calculator_);
  }
  ~MissionGeneratorTest() override { UserDataManager::data = VornProgress{}; }

  void SetRank(int level) { UserDataManager::data.rank->level = level; }
  void SetIncome(double perMinute) {
    calculator_.SetIncomeSource([this, perMinute](float seconds) {
      // The callback returns the same income whatever duration it is given, so a goal alone would
      // not reveal a wrong duration. The log lets a test check what was asked.
      askedSeconds_.push_back(seconds);
      return perMinute;
    });
  }

  // The tables and the calculator are declared before the generator that refers to them, so they
  // are destroyed after it.
  MissionStatic static_;
  MissionCategoryDict dict_;
  MissionCalculator calculator_;
  MissionGenerator generator_;
  std::vector<float> askedSeconds_;
};

TEST_F(MissionGeneratorTest, PlansFixedPlacesFromTheTableAndCyclesTheRestInTableOrder) {
  struct Case {
    std::string name;
    std::vector<StaticMissionDB> statics;
    std::vector<MissionCategoryDB> categories;
    int rank;
    int count;
    int tier;
    std::vector<MissionCategory> expectedCategories;
    std::vector<int> expectedValues;
  };
  // A static row holds a name, rank, place and value. A category row holds a name, the continuous
  // and randomizable flags, the appearance limit (0 means no limit) and one value per tier. In the
  // third case "Dance" matches no category and its place comes out as Tap with the row's own 7,
  // the row of rank 3 is ignored, and the cycle goes Tap, UpgradeRoom, Tap over places 1, 3 and 4,
  // as if place 2 were not there.
  const std::vector<Case> cases = {
      {"a limited and an unlimited category",
       {},
       {{"Tap", false, true, 1, std::vector<int>{10, 11}}, {"OwnRoom", false, true, 0, std::vector<int>{20, 21}}},
       0,
       4,
       1,
       {C::Tap, C::OwnRoom, C::OwnRoom, C::OwnRoom},
       {11, 21, 21, 21}},
      {"limits of two and one thin out later cycles",
       {},
       {{"Tap", false, true, 2, std::vector<int>{1}},
        {"OwnRoom", false, true, 1, std::vector<int>{2}},
        {"EarnMoney", false, true, 0, std::vector<int>{3}}},
       0,
       6,
       0,
       {C::Tap, C::OwnRoom, C::EarnMoney, C::Tap, C::EarnMoney, C::EarnMoney},
       {1, 2, 3, 1, 3, 3}},
      {"fixed places keep their values and do not use up the pool",
       {{"EarnMoneyExact", 2, 0, 5000}, {"Dance", 2, 2, 7}, {"OwnBuilding", 3, 1, 99}},
       {{"Tap", false, true, 0, std::vector<int>{10, 11, 12}},
        {"UpgradeRoom", false, true, 0, std::vector<int>{4, 5, 6}},
        {"OwnRoom", false, false, 0, std::vector<int>{9, 9, 9}}},
       2,
       5,
       2,
       {C::EarnMoneyExact, C::Tap, C::Tap, C::UpgradeRoom, C::Tap},
       {5000, 12, 7, 6, 12}},
      {"a tier past a category's values benchmarks 0",
       {},
       {{"Tap", false, true, 0, std::vector<int>{10}}, {"SpentMoney", false, true, 0, std::nullopt}},
       0,
       3,
       1,
       {C::Tap, C::SpentMoney, C::Tap},
       {0, 0, 0}},
      {"no places", {}, {{"Tap", false, true, 0, std::vector<int>{10}}}, 0, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    // Each case gets its own tables and generator, so no row of an earlier case can fill a place.
    MissionStatic statics;
    statics.Init(c.statics);
    MissionCategoryDict dict;
    dict.Init(c.categories);
    MissionGenerator generator;
    generator.Init(statics, dict, calculator_);

    const std::vector<MissionDataSeed> seeds = generator.GenerateMissionSeed(c.rank, c.count, c.tier);
    EXPECT_EQ(Categories(seeds), c.expectedCategories) << c.name;
    EXPECT_EQ(Values(seeds), c.expectedValues) << c.name;
    // The appearance counts start afresh with every plan.
    const std::vector<MissionDataSeed> again = generator.GenerateMissionSeed(c.rank, c.count, c.tier);
    // If the counts carried over, Tap with its limit of one would be used up in the first case,
    // and the second plan would have to start with OwnRoom.
    EXPECT_EQ(Categories(again), c.expectedCategories) << c.name << ", planned twice";
  }
}

TEST_F(MissionGeneratorTest, APlaceWithNoCategoryLeftFailsThePlan) {
  // Two categories with a limit of one can fill two places. OwnBuilding is not randomizable, so it
  // cannot rescue the third.
  dict_.Init({{"Tap", false, true, 1, std::vector<int>{1}},
              {"OwnRoom", false, true, 1, std::vector<int>{1}},
              {"OwnBuilding", false, false, 0, std::vector<int>{1}}});
  EXPECT_EQ(generator_.GenerateMissionSeed(0, 2, 0).size(), 2u);
  EXPECT_THROW(generator_.GenerateMissionSeed(0, 3, 0), MissionPlanException);

  // The pool still holds only two uses, but the four rows cover places 0 to 3 of rank 5, so
  // nothing is drawn from it.
  static_.Init({{"Tap", 5, 0, 1}, {"Tap", 5, 1, 1}, {"Tap", 5, 2, 1}, {"Tap", 5, 3, 1}});
  EXPECT_EQ(generator_.GenerateMissionSeed(5, 4, 0).size(), 4u) << "fixed places need no category";
}

TEST_F(MissionGeneratorTest, UseBeforeInitIsRefused) {
  MissionGenerator generator;
  EXPECT_THROW(generator.GenerateMissionSeed(0, 1, 0), std::logic_error);
  EXPECT_THROW(generator.GenerateMission({C::Tap, 1}), std::logic_error);
}

TEST_F(MissionGeneratorTest, GoalsFollowTheCategoryAndExactSeedsAreStoredUnderTheirBase) {
  struct Case {
    MissionDataSeed seed;
    int rank;
    double income;
    MissionCategory category;
    double goal;
  };
  // A money goal is the benchmark times a minute's income, but at least the rank's floor: 30 × 500
  // = 15000, while 30 × 10 = 300 is raised to 1000. At rank 4 the floor is 70 × 1000 = 70000,
  // which 3 × 30000 = 90000 passes. An exact seed skips income and floor, so 7 stays 7 at that
  // same rank.
  const std::vector<Case> cases = {
      {{C::EarnMoney, 30}, 0, 500, C::EarnMoney, 15000},
      {{C::EarnMoney, 30}, 0, 10, C::EarnMoney, 1000},
      {{C::EarnMoneyExact, 5000}, 0, 500, C::EarnMoney, 5000},
      {{C::EarnMoneyExact, 5000}, 6, 0, C::EarnMoney, 5000},
      {{C::SpentMoney, 3}, 4, 0, C::SpentMoney, 70000},
      {{C::SpentMoney, 3}, 4, 30000, C::SpentMoney, 90000},
      {{C::SpentMoneyExact, 7}, 4, 30000, C::SpentMoney, 7},
      {{C::Tap, 25}, 9, 1e6, C::Tap, 25},
      {{C::UpgradeTenant, 2}, 0, 0, C::UpgradeTenant, 2},
      {{C::UpgradeRoomExact, 12}, 3, 1e9, C::UpgradeRoom, 12},
      // The scene has no complex, so the target room is not unlocked.
      {{C::UpgradeRoom, 5}, 0, 0, C::UpgradeRoom, MissionCalculator::ROOM_GOAL_WITHOUT_ROOM},
  };
  for (const Case& c : cases) {
    SetRank(c.rank);
    SetIncome(c.income);
    const MissionData mission = generator_.GenerateMission(c.seed);
    const std::string name = "seed " + std::to_string(static_cast<int>(c.seed.category)) + " value " +
                             std::to_string(c.seed.value) + " at rank " + std::to_string(c.rank);
    EXPECT_EQ(mission.category, c.category) << name;
    EXPECT_DOUBLE_EQ(mission.goal, c.goal) << name;
    EXPECT_DOUBLE_EQ(mission.progress, 0) << name;
  }
}

TEST(MissionCalculatorTest, MoneyFloorFactorByRank) {
  struct Case {
    int rank;
    std::int64_t factor;
  };
  // From rank 1 on the factor is rank × (rank − 1) / 2 × 10 + 10, so rank 4 gives 6 × 10 + 10 =
  // 70. Rank 0 is a case of its own, since the formula would give 10 there. The last row is about
  // 5 × 10^10, which does not fit in 32 bits.
  const std::vector<Case> cases = {
      {0, 1}, {1, 10}, {2, 20}, {3, 40}, {4, 70}, {5, 110}, {100000, (100000LL * 99999LL / 2) * 10 + 10}};
  for (const Case& c : cases) EXPECT_EQ(MissionCalculator::GetMinimumValueVariable(c.rank), c.factor) << c.rank;
}

TEST_F(MissionGeneratorTest, MoneyRequiredIsAMinuteOfIncomeTimesTheBenchmarkAboveTheRankFloor) {
  struct Case {
    int rank;
    double income;
    int benchmark;
    double minConstant;
    double expected;
  };
  // Columns are rank, income, benchmark, floor constant and result. Rank 2 earns 3 × 100 = 300,
  // far below its floor of 20 × 5000 = 100000, while rank 5 earns 100 × 2000 = 200000, above its
  // floor of 110 × 1000.
  const std::vector<Case> cases = {
      {0, 500, 30, 1000, 15000}, {0, 10, 30, 1000, 1000},      {1, 0, 5, 1000, 10000},     {4, 0, 1, 1000, 70000},
      {2, 100, 3, 5000, 100000}, {5, 2000, 100, 1000, 200000}, {3, 1000, 40, 1000, 40000},  // exactly at the floor
  };
  for (const Case& c : cases) {
    SetRank(c.rank);
    SetIncome(c.income);
    EXPECT_DOUBLE_EQ(calculator_.GetMoneyRequired(c.benchmark, c.minConstant), c.expected)
        << "rank " << c.rank << ", income " << c.income << ", benchmark " << c.benchmark;
  }
  EXPECT_EQ(askedSeconds_.front(), 60.0f) << "the income is that of one minute";

  MissionCalculator withoutSource;
  // The loop left the rank at 3, where the floor factor is 40 instead of 1.
  SetRank(0);
  EXPECT_DOUBLE_EQ(withoutSource.CalculateGoalMoney(1000), 1000) << "no income without a value source";
}

TEST_F(MissionGeneratorTest, ContinuousMissionsStartFromTheCurrentCount) {
  // One built building with two unlocked rooms and best staff level 2; an unbuilt one that
  // counts for nothing.
  BuildingProgress built;
  built.isBuilt = true;
  built.rooms.resize(5);
  built.rooms[0].isUnlocked = true;
  built.rooms[0].staffLevel = 2;
  built.rooms[3].isUnlocked = true;
  built.rooms[3].staffLevel = 1;
  // If this building were counted, there would be three rooms instead of two, and its staff level
  // of 9 would complete the staff goal of 3.
  BuildingProgress unbuilt;
  unbuilt.rooms.resize(5);
  unbuilt.rooms[1].isUnlocked = true;
  unbuilt.rooms[1].staffLevel = 9;
  UserDataManager::data.buildings = {built, unbuilt};

  dict_.Init({{"OwnRoom", true, false, 0, std::vector<int>{1}},
              {"OwnStaffLevel", true, false, 0, std::vector<int>{1}},
              {"OwnBuilding", true, false, 0, std::vector<int>{1}},
              {"Tap", true, false, 0, std::vector<int>{1}},
              {"CollectTenant", false, false, 0, std::vector<int>{1}}});
  struct Case {
    MissionDataSeed seed;
    double progress;
  };
  // A count is not capped at the goal, so two rooms against a goal of 1 start at 2. A staff goal
  // starts full when the best level, here 2, reaches it, and at 0 otherwise: goal 1 starts at 1,
  // goal 3 at 0.
  const std::vector<Case> cases = {
      {{C::OwnRoom, 1}, 2},  // complete at once
      {{C::OwnRoom, 6}, 2},       {{C::OwnBuilding, 4}, 1},
      {{C::OwnStaffLevel, 3}, 0},  // all or nothing
      {{C::OwnStaffLevel, 2}, 2}, {{C::OwnStaffLevel, 1}, 1},
      {{C::Tap, 5}, 0},                                       // continuous, but no count to start from
      {{C::CollectTenant, 5}, 0}, {{C::InviteTenant, 5}, 0},  // not continuous; no row
  };
  for (const Case& c : cases) {
    const MissionData mission = generator_.GenerateMission(c.seed);
    EXPECT_DOUBLE_EQ(mission.progress, c.progress)
        << "category " << static_cast<int>(c.seed.category) << ", goal " << c.seed.value;
  }
}

class RoomTargetTest : public MissionGeneratorTest {
 protected:
  // `ready` rooms flagged ready to unlock, spread over two buildings.
  void FlagRooms(int ready) {
    UserDataManager::data.buildings.assign(2, BuildingProgress{});
    for (BuildingProgress& building : UserDataManager::data.buildings) building.rooms.resize(5);
    // Rooms are dealt out to the buildings in turn: with three ready, building 0 gets slots 0 and
    // 1 and building 1 gets slot 0.
    for (int i = 0; i < ready; ++i) UserDataManager::data.buildings[i % 2].rooms[i / 2].isReadyToUnlock = true;
  }
  void Activate(MissionCategory category, int targetId) {
    UserDataManager::data.mission.activeMissions.push_back({category, targetId, 1, 0});
  }
};

TEST_F(RoomTargetTest, TargetsARoomNoActiveUpgradeMissionHas) {
  struct Case {
    std::string name;
    int ready;
    std::vector<std::pair<MissionCategory, int>> active;
    int target;
  };
  // Candidate targets are the numbers from 0 up to the count of ready rooms, less those held by
  // active UpgradeRoom missions. The result 0 therefore has two meanings: room 0 is free, or no
  // room is left to choose.
  const std::vector<Case> cases = {
      {"room 0 taken", 2, {{C::UpgradeRoom, 0}}, 1},
      {"both taken", 2, {{C::UpgradeRoom, 0}, {C::UpgradeRoom, 1}}, 0},
      {"other categories do not hold rooms", 2, {{C::Tap, 0}, {C::UpgradeRoom, 0}, {C::OwnRoom, 1}}, 1},
      {"no room ready", 0, {}, 0},
      {"one ready", 1, {}, 0},
  };
  for (const Case& c : cases) {
    // Activate appends to the saved list, so without this reset the targets of earlier cases would
    // still be held.
    UserDataManager::data = VornProgress{};
    FlagRooms(c.ready);
    for (const auto& [category, target] : c.active) Activate(category, target);
    EXPECT_EQ(MissionGenerator::GetValidRoomID(), c.target) << c.name;
  }
}

TEST_F(RoomTargetTest, DrawsUniformlyAmongTheFreeRooms) {
  Engine::Random::InitState(7);
  FlagRooms(3);
  Activate(C::UpgradeRoom, 1);
  std::set<int> seen;
  // The fixed random seed makes the draws repeatable, and with 60 of them both free rooms are
  // expected to turn up. Target 1 must stay out because a mission holds it.
  for (int i = 0; i < 60; ++i) seen.insert(MissionGenerator::GetValidRoomID());
  EXPECT_EQ(seen, (std::set<int>{0, 2}));

  const MissionData mission = generator_.GenerateMission({C::UpgradeRoomExact, 4});
  EXPECT_EQ(mission.category, C::UpgradeRoom);
  EXPECT_TRUE(mission.targetId == 0 || mission.targetId == 2) << mission.targetId;
  // A category that does not aim at a room keeps target 0 and draws nothing.
  EXPECT_EQ(generator_.GenerateMission({C::Tap, 4}).targetId, 0);
}

}  // namespace
