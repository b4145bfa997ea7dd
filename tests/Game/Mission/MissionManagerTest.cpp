// The mission manager over small mission tables in a temporary resource root: table loading,
// planning the saved rank, feeding active missions from the plan and counting events into them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Game/Database/DatabaseContentException.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "support/EngineFixture.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

namespace {

using namespace Halvex::Vadozu::Pyrel::Mission;
using Halvex::Framework::Database::DatabaseException;
using Halvex::Vadozu::Pyrel::Database::DatabaseContentException;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;
using Halvex::Vadozu::Pyrel::UserData::MissionData;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;
using C = MissionCategory;

// Runs a MissionManager on JSON tables written to a temporary folder that stands in for the game's
// resources. Loading reads and checks five tables; planning turns the saved rank into a list of
// seeds; activation moves along that list with currentSeed and appends missions to the active
// ones; events, finishing and claims then work on those. The plan, currentSeed and the active
// missions live in the global UserDataManager::data, not in the manager, so tests set and inspect
// them there. Tables have to be loaded before a rank can be planned, and a plan has to exist
// before a mission can be activated.
const std::vector<std::string> kTableOrder = {"Tier", "StaticMission", "MissionCategory", "RankMission", "RankTier"};

// The smallest set that loads, which tests copy and change. Its counts are chosen to be told
// apart: ranks 0, 1 and 2 plan 5, 6 and 7 missions, and Tap is worth 5, 6 or 7 by tier.
// UpgradeRoom may appear once per plan, and two rows carry names that must be skipped.
std::map<std::string, std::string> BaseTables() {
  return {
      {"Tier",
       R"([{"tier":0,"minRank":0,"maxRank":1},{"tier":1,"minRank":2,"maxRank":3},{"tier":2,"minRank":4,"maxRank":99}])"},
      {"StaticMission",
       R"([{"missionCategory":"Tap","rank":0,"order":0,"value":10},
           {"missionCategory":"OwnRoom","rank":0,"order":1,"value":2},
           {"missionCategory":"EarnMoneyExact","rank":1,"order":0,"value":5000}])"},
      {"MissionCategory",
       R"([{"missionCategory":"Tap","isContinuous":false,"isRandomizable":true,"maxAppear":0,"tierValue":[5,6,7]},
           {"missionCategory":"Fly","isContinuous":false,"isRandomizable":true,"maxAppear":0,"tierValue":[1]},
           {"missionCategory":"UpgradeRoom","isContinuous":false,"isRandomizable":true,"maxAppear":1,"tierValue":[1,2,3]},
           {"missionCategory":"earnMoney","isContinuous":false,"isRandomizable":true,"maxAppear":0,"tierValue":[1]},
           {"missionCategory":"OwnRoom","isContinuous":true,"isRandomizable":false,"maxAppear":0,"tierValue":[3]}])"},
      {"RankMission",
       R"([{"rank":0,"missionRequired":3,"missionCount":5},{"rank":1,"missionRequired":4,"missionCount":6},
           {"rank":2,"missionRequired":5,"missionCount":7}])"},
      {"RankTier", R"([{"rankTier":0,"minRank":0,"maxRank":1},{"rankTier":3,"minRank":2,"maxRank":5}])"},
  };
}

std::vector<MissionCategory> Categories(const std::vector<MissionData>& missions) {
  std::vector<MissionCategory> result;
  for (const MissionData& mission : missions) result.push_back(mission.category);
  return result;
}

// Points the engine's resources at the temporary folder and starts from fresh progress. Both are
// global, so the destructor puts them back while shipped_ still exists.
class MissionManagerTest : public Testing::EngineFixture {
 protected:
  MissionManagerTest() {
    Engine::Resources::SetRoots({shipped_.Path()});
    UserDataManager::data = VornProgress{};
  }
  ~MissionManagerTest() override {
    Engine::Resources::ResetRoots();
    UserDataManager::data = VornProgress{};
  }

  // Writes only the tables it is given. Files from an earlier call stay in place, so a test can
  // swap one table and reload the rest as they were.
  void Ship(const std::map<std::string, std::string>& tables) {
    for (const auto& [name, text] : tables) {
      const std::string path = shipped_.File("Database/" + name + ".json");
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      // The stream is a temporary that closes at the end of this statement, so the file is
      // complete before a load reads it.
      std::ofstream(path, std::ios::binary) << text;
    }
  }
  void Load() {
    Ship(BaseTables());
    manager_.LoadDatabase();
  }
  void SetRank(int level) { UserDataManager::data.rank->level = level; }
  // Gives the saved list itself, not a copy, so a test can assign to it or edit a mission in
  // place.
  std::vector<MissionData>& Active() { return UserDataManager::data.mission.activeMissions; }

  Testing::TempFolder shipped_{"mission-tables"};
  MissionManager manager_;
};

TEST_F(MissionManagerTest, LoadsTheFiveTablesAndSkipsUnknownCategoryNames) {
  // A stale selection, to show that loading sets it back to 0.
  manager_.selectedViewMissionIndex = 2;
  Load();

  ASSERT_EQ(manager_.tier().tierList.size(), 3u);
  EXPECT_EQ(manager_.tier().GetTier(3), 1);
  ASSERT_NE(manager_.missionStatic().GetStaticMission(1, 0), nullptr);
  EXPECT_EQ(manager_.missionStatic().GetStaticMission(1, 0)->value, 5000);

  const MissionCategoryDict& dict = manager_.categoryDict();
  // Five rows less the two unknown names. The match is case-sensitive, so "earnMoney" does not
  // count as EarnMoney.
  EXPECT_EQ(dict.categoryDB.size(), 3u) << "\"Fly\" and \"earnMoney\" name no category";
  EXPECT_EQ(dict.GetCategoryDB(C::EarnMoney), nullptr);
  // Keeps the table's order, which is also the order in which plans draw. OwnRoom is known but not
  // randomizable, so it is left out.
  EXPECT_EQ(dict.randomizable, (std::vector<MissionCategory>{C::Tap, C::UpgradeRoom}));
  EXPECT_TRUE(dict.IsContinuous(C::OwnRoom));

  ASSERT_EQ(manager_.ranks().size(), 3u);
  EXPECT_EQ(manager_.ranks()[1].missionRequired, 4);
  // Rank 9 is past the table, so the last row's count of 7 applies.
  EXPECT_EQ(manager_.rank.GetMissionCount(9), 7);
  EXPECT_EQ(manager_.rankData().rankNameList.size(), 2u);
  EXPECT_EQ(manager_.selectedViewMissionIndex, 0);
}

TEST_F(MissionManagerTest, ReadsTheTablesInOrder) {
  // With a table and every later one missing, the failure names that table: it was read
  // before the later ones.
  for (std::size_t missing = 0; missing < kTableOrder.size(); ++missing) {
    // Ship never deletes a file, so the tables of the previous round have to be removed first.
    std::filesystem::remove_all(shipped_.File("Database"));
    std::map<std::string, std::string> tables = BaseTables();
    // With missing = 2, Tier and StaticMission are present and the other three are not. The error
    // must then name MissionCategory; a load that read RankTier earlier would name that one.
    for (std::size_t i = missing; i < kTableOrder.size(); ++i) tables.erase(kTableOrder[i]);
    Ship(tables);
    try {
      manager_.LoadDatabase();
      ADD_FAILURE() << "loaded without " << kTableOrder[missing];
    } catch (const DatabaseException& error) {
      // The quotes are part of the search. Without them a message about "RankTier" would also pass
      // for "Tier".
      EXPECT_NE(std::string(error.what()).find("\"" + kTableOrder[missing] + "\""), std::string::npos)
          << kTableOrder[missing] << ": " << error.what();
    }
  }
}

TEST_F(MissionManagerTest, AFailedReloadKeepsTheEarlierTablesAndAReloadDoesNotDuplicateRows) {
  Load();
  // A second load has to replace the rows. Appending them would give six tiers and four
  // randomizable categories.
  manager_.LoadDatabase();
  EXPECT_EQ(manager_.tier().tierList.size(), 3u);
  EXPECT_EQ(manager_.categoryDict().randomizable.size(), 2u);
  EXPECT_EQ(manager_.ranks().size(), 3u);
  EXPECT_EQ(manager_.rankData().rankNameList.size(), 2u);

  // Only this file changes. The other four are still the valid ones, so the failure comes from
  // RankMission alone.
  Ship({{"RankMission", "[]"}});
  EXPECT_THROW(manager_.LoadDatabase(), DatabaseContentException) << "every rank needs a RankMission row";
  EXPECT_EQ(manager_.ranks().size(), 3u);
  EXPECT_EQ(manager_.tier().tierList.size(), 3u);
}

TEST_F(MissionManagerTest, TablesThatCannotPlanARankAreRefusedNamingTheRank) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> changes;
    const char* expected;
  };
  // A single category that may appear once, so the pool can fill one place of a rank and no more.
  const char* onlyUpgradeRoom =
      R"([{"missionCategory":"UpgradeRoom","isContinuous":false,"isRandomizable":true,"maxAppear":1,"tierValue":[1]}])";
  // A rank fits when its fixed places and what the pool can give cover its count. In the last case
  // rank 0 passes with four fixed places and one UpgradeRoom for five, but rank 1 takes the same
  // count of 5 without any fixed place and finds only one.
  const std::vector<Case> cases = {
      {"a rank that requires no mission", {{"RankMission", R"([{"rank":0,"missionRequired":0,"missionCount":0}])"}},
       "row 0, field \"missionRequired\": rank 0 requires no mission"},
      {"a rank that requires more than it plans", {{"RankMission", R"([{"rank":0,"missionRequired":4,"missionCount":3}])"}},
       "rank 0 requires 4 missions but plans only 3"},
      // Rank 0 has two fixed missions, so three of its five places come from the pool of one.
      {"too few randomizable places", {{"MissionCategory", onlyUpgradeRoom}}, "rank 0 needs 3 missions"},
      {"no randomizable category at all", {{"MissionCategory", "[]"}}, "which give only 0"},
      // Ranks past the table plan with its last row and no fixed missions of their own.
      {"a rank past the table",
       {{"MissionCategory", onlyUpgradeRoom},
        {"StaticMission",
         R"([{"missionCategory":"Tap","rank":0,"order":0,"value":1},{"missionCategory":"Tap","rank":0,"order":1,"value":1},
             {"missionCategory":"Tap","rank":0,"order":2,"value":1},{"missionCategory":"Tap","rank":0,"order":3,"value":1}])"},
        {"RankMission", R"([{"rank":0,"missionRequired":1,"missionCount":5}])"}},
       "rank 1 needs 5 missions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from the base tables and ships all five, which overwrites what the
    // previous case changed.
    std::map<std::string, std::string> tables = BaseTables();
    for (const auto& [name, text] : c.changes) tables[name] = text;
    Ship(tables);
    try {
      manager_.LoadDatabase();
      ADD_FAILURE() << "the tables were accepted";
    } catch (const DatabaseContentException& error) {
      // The error is reported against RankMission even when the change was made in
      // MissionCategory, because it is the rank's count that cannot be met.
      EXPECT_EQ(error.table(), "RankMission");
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

TEST_F(MissionManagerTest, APlanTheTablesCannotFillLeavesTheRankWithoutMissionsAndTheGameGoesOn) {
  std::map<std::string, std::string> tables = BaseTables();
  tables["MissionCategory"] =
      R"([{"missionCategory":"UpgradeRoom","isContinuous":false,"isRandomizable":true,"maxAppear":1,"tierValue":[1]}])";
  tables["StaticMission"] = "[]";
  tables["RankMission"] = R"([{"rank":0,"missionRequired":1,"missionCount":1}])";
  Ship(tables);
  manager_.LoadDatabase();
  Testing::LogRecorder log;
  // A count raised after the load: the pool of one cannot fill three places.
  manager_.rank.rankList = {{0, 1, 3}};
  // Rank 4 has no row of its own and falls back to the only one, with its count of 3.
  SetRank(4);
  EXPECT_NO_THROW(manager_.GenerateMissionSeed());
  ASSERT_TRUE(UserDataManager::data.mission.missionDataSeeds.has_value());
  // A failed plan is stored as an empty list, so it is present but offers nothing to activate.
  EXPECT_TRUE(UserDataManager::data.mission.missionDataSeeds->empty());
  EXPECT_FALSE(manager_.GenerateNewMissionFromSeed());
  EXPECT_TRUE(log.Contains("rank 4 has no missions"));

  manager_.rank.rankList.clear();
  // Drops the messages of the failed plan, so the next check sees only what the reset logs.
  log.Clear();
  EXPECT_NO_THROW(manager_.ForceResetMission(0));
  EXPECT_TRUE(Active().empty());
  EXPECT_TRUE(log.Contains("\"RankMission\" is not loaded"));
}

TEST_F(MissionManagerTest, PlansTheSavedRankWithItsCountAndTier) {
  Load();
  struct Case {
    int rank;
    std::vector<MissionCategory> categories;
    std::vector<int> values;
  };
  // Rank 0 has fixed rows for places 0 and 1, and the pool fills the other three as Tap,
  // UpgradeRoom, Tap. UpgradeRoom is then used up, so longer plans go on with Tap alone. The
  // values follow the tier: ranks 0 and 1 use the first, rank 3 the second and rank 40 the third.
  const std::vector<Case> cases = {
      {0, {C::Tap, C::OwnRoom, C::Tap, C::UpgradeRoom, C::Tap}, {10, 2, 5, 1, 5}},
      {1, {C::EarnMoneyExact, C::Tap, C::UpgradeRoom, C::Tap, C::Tap, C::Tap}, {5000, 5, 1, 5, 5, 5}},
      // Past the RankMission table: its last row's count; tier 1.
      {3, {C::Tap, C::UpgradeRoom, C::Tap, C::Tap, C::Tap, C::Tap, C::Tap}, {6, 2, 6, 6, 6, 6, 6}},
      {40, {C::Tap, C::UpgradeRoom, C::Tap, C::Tap, C::Tap, C::Tap, C::Tap}, {7, 3, 7, 7, 7, 7, 7}},
  };
  for (const Case& c : cases) {
    SetRank(c.rank);
    // Leftovers of an earlier rank, which planning has to clear: currentSeed goes back to 0 and
    // the active list is emptied.
    UserDataManager::data.mission.currentSeed = 4;
    Active() = {{C::Tap, 0, 1, 0}};
    manager_.GenerateMissionSeed();

    const auto& seeds = UserDataManager::data.mission.missionDataSeeds;
    ASSERT_TRUE(seeds.has_value()) << "rank " << c.rank;
    std::vector<MissionCategory> categories;
    std::vector<int> values;
    for (const auto& seed : *seeds) {
      categories.push_back(seed.category);
      values.push_back(seed.value);
    }
    EXPECT_EQ(categories, c.categories) << "rank " << c.rank;
    EXPECT_EQ(values, c.values) << "rank " << c.rank;
    EXPECT_EQ(UserDataManager::data.mission.currentSeed, 0);
    EXPECT_TRUE(Active().empty());
  }
}

TEST_F(MissionManagerTest, ActivatesSeedsInOrderUntilThePlanRunsOut) {
  Load();
  // No rank is set, and the plan that comes out is rank 0's with its five seeds.
  manager_.GenerateMissionSeed();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(manager_.GenerateNewMissionFromSeed()) << "seed " << i;
  EXPECT_EQ(Categories(Active()), (std::vector<MissionCategory>{C::Tap, C::OwnRoom, C::Tap, C::UpgradeRoom, C::Tap}));
  EXPECT_DOUBLE_EQ(Active()[0].goal, 10);
  EXPECT_DOUBLE_EQ(Active()[1].goal, 2);
  // currentSeed is the index of the next seed to use, so 5 means the plan is spent. The refused
  // call below must leave both it and the active list alone.
  EXPECT_EQ(UserDataManager::data.mission.currentSeed, 5);

  EXPECT_FALSE(manager_.GenerateNewMissionFromSeed());
  EXPECT_EQ(Active().size(), 5u);
  EXPECT_EQ(UserDataManager::data.mission.currentSeed, 5);

  manager_.GenerateMissionSeed();
  manager_.GenerateNewMissionFromSeed(2);
  EXPECT_EQ(Categories(Active()), (std::vector<MissionCategory>{C::Tap, C::OwnRoom}));
  // Two seeds are already active, so of the nine asked for only the remaining three can be added.
  manager_.GenerateNewMissionFromSeed(9);
  EXPECT_EQ(Active().size(), 5u) << "only as many as the plan holds";
}

TEST_F(MissionManagerTest, WithoutAPlanNoMissionIsActivated) {
  Load();
  // Loading the tables does not plan a rank by itself, so there is no seed to take yet.
  EXPECT_FALSE(manager_.GenerateNewMissionFromSeed());
  EXPECT_TRUE(Active().empty());
}

TEST_F(MissionManagerTest, ForceResetReplansAndActivatesThreeFromThePlace) {
  Load();
  struct Case {
    int index;
    std::vector<MissionCategory> active;
    int currentSeed;
  };
  // Up to three seeds are activated from the given place. Place 2 takes seeds 2, 3 and 4 and
  // leaves currentSeed at 5, while place 4 finds only one. A place beyond the plan activates
  // nothing, and currentSeed stays at that place, 7.
  const std::vector<Case> cases = {
      {0, {C::Tap, C::OwnRoom, C::Tap}, 3},
      {2, {C::Tap, C::UpgradeRoom, C::Tap}, 5},
      {4, {C::Tap}, 5},
      {7, {}, 7},
  };
  for (const Case& c : cases) {
    // Missions unlike any in the expected lists, so a reset that kept them would show.
    Active() = {{C::EarnMoney, 0, 1, 0}, {C::Tap, 0, 9, 9}};
    manager_.ForceResetMission(c.index);
    EXPECT_EQ(Categories(Active()), c.active) << "from place " << c.index;
    EXPECT_EQ(UserDataManager::data.mission.currentSeed, c.currentSeed) << "from place " << c.index;
    ASSERT_TRUE(UserDataManager::data.mission.missionDataSeeds.has_value());
    EXPECT_EQ(UserDataManager::data.mission.missionDataSeeds->size(), 5u);
  }
}

TEST_F(MissionManagerTest, ProgressReachesOnlyTheTargetRoomAndEveryMissionOfTheCategory) {
  Active() = {{C::UpgradeRoom, 7, 3, 0},
              {C::UpgradeRoom, 6, 2, 0},
              {C::EarnMoney, 0, 100, 0},
              {C::EarnMoney, 0, 50, 0},
              {C::SpentMoney, 0, 10, 0}};
  struct Step {
    MissionCategory category;
    double value;
    int target;
    bool reached;
    std::vector<double> progress;
  };
  // Progress adds up from step to step, so the order matters. An upgrade counts only for the
  // mission whose target is that room, and one in room 8 reaches none. Money ignores the target:
  // 60 goes to both missions and is not capped at the goal of 50. The result is true as soon as
  // one mission gets to its goal, even though the other stands at 60 of 100.
  const std::vector<Step> steps = {
      {C::UpgradeRoom, 2, 6, true, {0, 2, 0, 0, 0}},  {C::UpgradeRoom, 2, 7, false, {2, 2, 0, 0, 0}},
      {C::UpgradeRoom, 5, 8, false, {2, 2, 0, 0, 0}}, {C::EarnMoney, 60, 1, true, {2, 2, 60, 60, 0}},
      {C::Tap, 1, 1, false, {2, 2, 60, 60, 0}},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(manager_.ProgressMission(step.category, step.value, step.target), step.reached)
        << static_cast<int>(step.category) << " on " << step.target;
    std::vector<double> progress;
    for (const MissionData& mission : Active()) progress.push_back(mission.progress);
    EXPECT_EQ(progress, step.progress) << static_cast<int>(step.category) << " on " << step.target;
  }
}

TEST_F(MissionManagerTest, FinishCompletesTheFirstOpenMissionOrAllOfThem) {
  Active() = {{C::Tap, 0, 5, 5}, {C::OwnRoom, 0, 4, 1}, {C::EarnMoney, 0, 100, 20}, {C::Tap, 0, 3, 7}};
  // Tap at 5 of 5 is already complete, so OwnRoom is the first open mission and goes from 1 to its
  // goal of 4. The later ones stay as they are.
  manager_.FinishActiveMission();
  std::vector<double> progress;
  for (const MissionData& mission : Active()) progress.push_back(mission.progress);
  EXPECT_EQ(progress, (std::vector<double>{5, 4, 20, 7}));

  manager_.FinishAllActiveMission();
  progress.clear();
  for (const MissionData& mission : Active()) progress.push_back(mission.progress);
  EXPECT_EQ(progress, (std::vector<double>{5, 4, 100, 7})) << "a mission past its goal keeps its progress";
}

TEST_F(MissionManagerTest, RankDataOfTheSavedRank) {
  Load();
  // Rank 4 lies in the second RankTier row, which covers ranks 2 to 5 and has rankTier 3. That
  // number is the key of the localized name.
  Halvex::Framework::Core::QVR::Localization().AddLocalizedString("Rank", "3", "Juragan");
  SetRank(4);
  const RankDetail current = manager_.GetRankData();
  EXPECT_EQ(current.RankName, "Bolvine Juragan");
  // Matches the row's position in the table, counted from 0, and not its rankTier of 3.
  EXPECT_EQ(current.RankAssetId, 1);
  EXPECT_EQ(current.Rank, 4);
  EXPECT_EQ(manager_.GetRankData(0).RankAssetId, 0);
  EXPECT_EQ(manager_.GetRankData(0).Rank, 0);
}

}  // namespace

TEST_F(MissionManagerTest, AClaimTakesOnlyACompleteMissionOffAndQueuesItsMoneyReward) {
  using Halvex::Vadozu::Pyrel::Database::PeriodicRewardDB;
  using Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain;
  Load();
  // The popup component is created before any claim, because the checks below read the claimed
  // reward from it.
  auto& popup = Engine::GameObject::Create("Popups").AddComponent<UIPopupMain>();
  manager_.GenerateMissionSeed();
  manager_.GenerateNewMissionFromSeed(3);
  int finished = 0;
  Engine::Subscription listen = manager_.OnMissionFinishedEvent.Add([&finished] { finished += 1; });

  // Not active, and not complete: nothing is claimed.
  MissionData stranger;
  // Complete at 1 of 1 but not in the active list, so its claim can only be refused for not being
  // active. The OwnRoom mission claimed after it is active but short of its goal of 2, which tests
  // the other condition.
  stranger.category = MissionCategory::SpentMoney;
  stranger.goal = 1;
  stranger.progress = 1;
  manager_.ClaimMission(stranger);
  manager_.ClaimMission(Active()[1]);
  EXPECT_EQ(Active().size(), 3u);
  EXPECT_EQ(UserDataManager::data.rank->completedCount, 0);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(popup.nextPopopIDs.empty());

  Active()[1].progress = Active()[1].goal;
  manager_.ClaimMission(Active()[1]);
  // OwnRoom is taken out and the two Tap missions close up. The claim does not refill the list
  // here, although the plan still has two unused seeds.
  EXPECT_EQ(Categories(Active()), (std::vector<MissionCategory>{C::Tap, C::Tap}));
  EXPECT_EQ(UserDataManager::data.rank->completedCount, 1);
  EXPECT_EQ(finished, 1);
  // Without facility rarities to grant, the queued reward is released at once into the context.
  EXPECT_TRUE(popup.nextPopopIDs.empty());
  ASSERT_TRUE(popup.reward.has_value());
  const PeriodicRewardDB* reward = &*popup.reward;
  EXPECT_EQ(reward->id, 9);
  EXPECT_EQ(reward->iconId, 5);
  // The same number as the 30 seconds of income that MissionEconomyTest expects a claimed reward
  // to pay.
  EXPECT_DOUBLE_EQ(reward->value, 30);
  EXPECT_EQ(reward->displayedText, "{0}") << "no room earns yet";
}
