/*
 * Checks DatabaseQueries, both its random draws and its lookups by rank, against a table set of
 * its own. Load writes and loads the tables at a given rank, after which a test steers the queries
 * through progress_ and through the sources it registers. Random results are judged by frequency:
 * Shares repeats a draw and ExpectShares compares the outcome with probabilities worked out by
 * hand. Those probabilities follow from the rows in BaseTables, so changing a row there means
 * working them out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Storage/Resources.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/UserData/VornProgress.h"
#include "tests/Game/Database/DatabaseTestTables.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/Game/Mission/MissionTestTables.h"

namespace {

using namespace Halvex::Vadozu::Pyrel::Database;
using Halvex::Vadozu::Pyrel::UserData::FacilityProgress;
using Halvex::Vadozu::Pyrel::UserData::TenantProgress;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;

// Fewer trials mean more noise: with 5000 the standard deviation doubles to about 0.007, and the
// tolerance would have to grow with it. At 20000 the tolerance is more than five deviations wide,
// so chance alone practically never fails a test.
constexpr int kTrials = 20000;
// Seeded draws over kTrials: one standard deviation of a share is at most 0.0036.
constexpr double kTolerance = 0.02;

// Takes the rarity as its second argument, where the helper of the same name in DatabaseTesting
// takes the name. Here the name is "T" plus the id, so sorting by name follows the id.
std::string TenantRow(const std::string& id, const std::string& rarity, int unlockedAtRank = 0) {
  return R"({"id":")" + id + R"(","name":"T)" + id + R"(","genderType":"Female","rarityType":")" + rarity +
         R"(","lifetime":30,"effectType":1,"facilityCards":[],"facilityBonus":0,"unlockedAtRank":)" +
         std::to_string(unlockedAtRank) + "}";
}

// Like TenantRow, it derives the name from the id and has no name argument.
std::string FacilityRow(const std::string& id, const std::string& rarity, int unlockedAtRank = 0) {
  return R"({"id":")" + id + R"(","name":"F)" + id + R"(","rarityType":")" + rarity +
         R"(","effectType":"IncomeBonus","isPercentage":false,"valueMultiplier":1,"unlockedAtRank":)" +
         std::to_string(unlockedAtRank) + "}";
}

using DatabaseTesting::RoomRow;
using DatabaseTesting::Rows;

// A rewardType of 0 marks a free reward and 1 one that needs a video. The effectType is the number
// that the reward tests use as their key.
std::string PeriodicRow(int id, int rewardType, int effectType) {
  return R"({"id":)" + std::to_string(id) + R"(,"displayedText":"x","iconId":1,"rewardType":)" +
         std::to_string(rewardType) + R"(,"effectType":)" + std::to_string(effectType) +
         R"(,"value":1,"duration":0})";
}

// The rows carry no rarity name, so their position gives the rarity: Bronze, Silver, Gold.
std::string Rarities(double bronze, double silver, double gold) {
  std::string text = "[";
  for (double p : {bronze, silver, gold}) {
    // The text holds just "[" before the first row, so a length above 1 means a comma is needed.
    text += (text.size() > 1 ? "," : "") + std::string(R"({"probability":)") + std::to_string(p) +
            R"(,"maxLevel":5,"effectMultiplier":0.1})";
  }
  return text + "]";
}

std::map<std::string, std::string> BaseTables() {
  // Several rows exist to expose one rule each. Gold facility fg1 is listed but locked until rank
  // 5, two buildings share rank 4, two wallpapers share rank 2, and two staff rows share rank 3 so
  // that a query returning one row has to choose.
  return {
      {"Building",
       R"([{"id":"0","placeholder":"A","builtTime":0,"builtPrice":0,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":0},
           {"id":"1","placeholder":"B","builtTime":10,"builtPrice":5,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":4},
           {"id":"2","placeholder":"C","builtTime":10,"builtPrice":5,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":4}])"},
      // Five rooms per building; only room 1 waits for a rank.
      {"Room", Rows({RoomRow(0), RoomRow(1, 2, 3), RoomRow(2), RoomRow(3), RoomRow(4), RoomRow(5), RoomRow(6),
                     RoomRow(7), RoomRow(8), RoomRow(9), RoomRow(10), RoomRow(11), RoomRow(12), RoomRow(13),
                     RoomRow(14)})},
      {"Requirement", DatabaseTesting::RequirementRows(10)},
      // In ascending rarity, as the gacha groups need; "late" waits for rank 5.
      {"Tenant", Rows({TenantRow("b1", "Bronze"), TenantRow("b2", "Bronze"), TenantRow("late", "Bronze", 5),
                       TenantRow("s1", "Silver"), TenantRow("s2", "Silver"), TenantRow("g1", "Gold"),
                       TenantRow("g2", "Gold"), TenantRow("g3", "Gold"), TenantRow("g4", "Gold")})},
      {"TenantRarity",
       R"([{"probability":0.7,"maxLevel":5,"effectMultiplier":0.1},{"probability":0.25,"maxLevel":7,"effectMultiplier":0.2},{"probability":0.05,"maxLevel":10,"effectMultiplier":0.5}])"},
      {"Facility", Rows({FacilityRow("fb1", "Bronze"), FacilityRow("fs1", "Silver"), FacilityRow("fb2", "Bronze"),
                         FacilityRow("fg1", "Gold", 5)})},
      {"FacilityRarity", R"([{"probability":0.6,"maxLevel":5},{"probability":0.3,"maxLevel":6},{"probability":0.1,"maxLevel":7}])"},
      {"PeriodicReward", Rows({PeriodicRow(1, 0, 0), PeriodicRow(2, 0, 1), PeriodicRow(3, 0, 2), PeriodicRow(4, 0, 3),
                               PeriodicRow(5, 1, 0), PeriodicRow(6, 1, 1), PeriodicRow(7, 1, 2), PeriodicRow(8, 1, 3)})},
      {"Shop",
       R"([{"id":10,"displayedText":"a","iconId":4,"rewardType":0,"effectType":3,"value":2,"duration":600,"itemType":1,"price":50},
           {"id":4,"displayedText":"b","iconId":5,"rewardType":0,"effectType":4,"value":1,"duration":0,"itemType":0,"price":120},
           {"id":7,"displayedText":"c","iconId":5,"rewardType":0,"effectType":3,"value":1,"duration":300,"itemType":0,"price":10}])"},
      {"Purchase", R"([])"},
      {"Wallpaper", R"([{"id":3,"unlockedAtRank":2},{"id":1,"unlockedAtRank":0},{"id":5,"unlockedAtRank":2}])"},
      {"Staff", R"([{"level":1,"incomeMultiplier":1.5,"unlockedAtRank":0},{"level":2,"incomeMultiplier":2,"unlockedAtRank":3},{"level":3,"incomeMultiplier":3,"unlockedAtRank":3}])"},
  };
}

class QueriesTest : public Testing::EngineFixture {
 protected:
  QueriesTest() { Engine::Resources::SetRoots({shipped_.Path()}); }

  // Ships the base tables with `changes`, loads them and counts tenants at `rank`.
  void Load(int rank = 0, const std::map<std::string, std::string>& changes = {}) {
    std::map<std::string, std::string> tables = BaseTables();
    MissionTesting::AddMinimalMissionTables(tables);
    // Changes replace whole tables, and every base table is written again on each call, so a
    // change from an earlier Load does not carry over.
    for (const auto& [name, text] : changes) tables[name] = text;
    for (const auto& [name, text] : tables) {
      const std::string path = shipped_.File("Database/" + name + ".json");
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      std::ofstream(path, std::ios::binary) << text;
    }
    // The rank and its source are set before loading because the load counts the unlocked tenants
    // per rarity at the rank it reads then. Set afterwards, the groups would still reflect the old
    // rank.
    progress_.rank->level = rank;
    database_.SetRankLevelSource([this] { return progress_.rank->level; });
    database_.LoadDatabase();
  }

  // Only edits progress_, so it works before or after Load. Entries add up until a test clears
  // them.
  void Stay(const std::string& id) {
    TenantProgress tenant;
    tenant.id = id;
    tenant.stayedAtVorn = true;
    progress_.tenants.push_back(tenant);
  }

  // Share of each result over kTrials calls of `draw`.
  template <class Draw>
  static std::map<std::string, double> Shares(Draw draw) {
    std::map<std::string, double> shares;
    // A new key starts at 0.0, so each result grows by 1/20000 per hit and all shares together
    // come to about 1.
    for (int i = 0; i < kTrials; ++i) shares[draw()] += 1.0 / kTrials;
    return shares;
  }

  std::string RarityOf(const std::optional<std::string>& tenant) const {
    return tenant ? database_.tenants().At(*tenant).rarityType : "<none>";
  }

  Testing::TempFolder shipped_{"shipped"};
  DatabaseMain& database_ = Engine::GameObject::Create("Database").AddComponent<DatabaseMain>();
  VornProgress progress_;
  // Declared last because members are built in declaration order and this one is constructed from
  // database_ and progress_.
  DatabaseQueries queries_{database_, progress_};
};

// An expected key that was never drawn counts as 0. Expected shares should therefore stay above
// kTolerance, or a result that never occurs would still pass.
void ExpectShares(const std::map<std::string, double>& actual, const std::map<std::string, double>& expected) {
  for (const auto& [key, share] : expected) {
    const auto found = actual.find(key);
    EXPECT_NEAR(found == actual.end() ? 0.0 : found->second, share, kTolerance) << key;
  }
  // The reverse check has no tolerance: a single draw of a result that is not listed fails the
  // test.
  for (const auto& [key, share] : actual) EXPECT_TRUE(expected.contains(key)) << "unexpected " << key;
}

TEST_F(QueriesTest, TenantRarityFollowsTableWeightsAndSendsTheRestToBronze) {
  struct Case {
    std::string rarities;
    std::map<std::string, double> expected;
  };
  // In the second case the weights sum to 0.6, and the remaining 0.4 joins Bronze's own 0.2 to
  // make 0.6.
  const std::vector<Case> cases = {
      {Rarities(0.7, 0.25, 0.05),
       {{"Bronze", 0.7}, {"Silver", 0.25}, {"Gold", 0.05}}},
      // Weights summing below 1 leave the remainder to Bronze.
      {Rarities(0.2, 0.3, 0.1),
       {{"Bronze", 0.6}, {"Silver", 0.3}, {"Gold", 0.1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rarities);
    Load(0, {{"TenantRarity", c.rarities}});
    // The -1 leaves the rarity to the draw instead of fixing a group. No tenant is staying, so
    // every group can serve its own share and the fallback does not distort the result.
    ExpectShares(Shares([&] { return RarityOf(queries_.GetRandomTenant(std::nullopt, -1)); }), c.expected);
  }
}

// A start on a staying tenant moves on to the next free one. With g3 staying, starts at g3 and g4
// both give g4, so 0.5. With g3 and g4 staying, starts at g3, g4 and g1 all give g1, so 0.75. With
// all four staying, the search ends with no tenant.
TEST_F(QueriesTest, RarityGroupStartsAtRandomSlotAndWrapsPastStayingTenants) {
  struct Case {
    std::vector<std::string> staying;
    std::map<std::string, double> expected;
  };
  // Gold group g1..g4, starting slot uniform over 4.
  const std::vector<Case> cases = {
      {{}, {{"g1", 0.25}, {"g2", 0.25}, {"g3", 0.25}, {"g4", 0.25}}},
      {{"g3"}, {{"g1", 0.25}, {"g2", 0.25}, {"g4", 0.5}}},
      {{"g3", "g4"}, {{"g1", 0.75}, {"g2", 0.25}}},
      {{"g1", "g2", "g3", "g4"}, {{"<none>", 1.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.staying.size());
    // Load does not reset the progress, so the stays of the previous case have to be cleared here.
    progress_.tenants.clear();
    for (const std::string& id : c.staying) Stay(id);
    Load();
    // Group 2 is Gold, the third rarity counted from zero.
    ExpectShares(Shares([&] { return queries_.GetTenantFromRarityGroup(2, std::nullopt).value_or("<none>"); }),
                 c.expected);
  }
}

// With b1 excluded and "late" locked, both starting slots must lead to b2. If the locked tenant
// were counted, it would show up as an unexpected key.
TEST_F(QueriesTest, RarityGroupSkipsTheExceptionAndLockedTenants) {
  Load();
  // "late" is a Bronze tenant above the rank; the Bronze group is b1, b2 only.
  ExpectShares(Shares([&] { return queries_.GetTenantFromRarityGroup(0, std::string("b1")).value_or("<none>"); }),
               {{"b2", 1.0}});
}

TEST_F(QueriesTest, ExhaustedGroupFallsBackToFirstFreeTenantThenReportsEmptyPool) {
  Load();
  // Stays are added after the load and still take effect, because they are looked up at draw time
  // and are not part of the tenant counters.
  for (const std::string id : {"g1", "g2", "g3", "g4", "b1"}) Stay(id);
  // All Gold tenants stay, so the search goes back to the start of the list, where b1 is taken as
  // well and b2 is the first one free.
  EXPECT_EQ(queries_.GetRandomTenant(std::nullopt, 2), "b2");
  // The exception holds during the fallback too, so b2 is passed over and s1 is next.
  EXPECT_EQ(queries_.GetRandomTenant(std::string("b2"), 2), "s1");
  // Falling back to another rarity is normal and is not logged; only a pool with nobody left is.
  EXPECT_FALSE(log_.Contains("No more tenant at pool!"));

  // All eight unlocked tenants now stay. "late" is free but locked at rank 0, so it must not be
  // handed out.
  for (const std::string id : {"b2", "s1", "s2"}) Stay(id);
  EXPECT_EQ(queries_.GetRandomTenant(std::nullopt, -1), std::nullopt);
  EXPECT_TRUE(log_.Contains("No more tenant at pool!"));
}

TEST_F(QueriesTest, LimitedTenantDrawForcesRaritiesByRankLevel) {
  struct Case {
    int rank;
    int typeLimit;
    std::vector<std::string> allowed;
  };
  // At rank 1 all four draws are Bronze. The type limit is kept low for ranks 2 and 3 so that only
  // forced draws take place.
  const std::vector<Case> cases = {
      {1, 4, {"Bronze"}},
      {2, 1, {"Silver"}},  // the one draw is the forced Silver
      {3, 2, {"Silver"}},  // both draws are forced Silver
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Load(c.rank);
    // A forced rarity has to hold on every draw and not just on average, so each result is checked
    // over many runs instead of comparing shares.
    for (int trial = 0; trial < 200; ++trial) {
      for (const std::string& id : queries_.GetRandomTenantLimited(c.typeLimit, 5)) {
        EXPECT_EQ(database_.tenants().At(id).rarityType, c.allowed.front());
      }
    }
  }
  // At rank level 3 the draws after the first two are free, so Bronze shows up.
  Load(3);
  // Stops at the first Bronze. A free draw is Bronze with a chance of 0.7, so 200 runs without one
  // practically cannot happen.
  bool sawBronze = false;
  for (int trial = 0; trial < 200 && !sawBronze; ++trial) {
    for (const std::string& id : queries_.GetRandomTenantLimited(4, 5)) {
      sawBronze = sawBronze || database_.tenants().At(id).rarityType == "Bronze";
    }
  }
  EXPECT_TRUE(sawBronze);
}

TEST_F(QueriesTest, ShardBonusRoundsHalvesToEvenIntoExtraEntries) {
  struct Case {
    float bonus;
    std::size_t entries;
  };
  // The bonus is added to the 5 entries asked for. 2.5 rounds to 2 and gives 7, 3.5 rounds to 4
  // and gives 9, and -10 would go below zero but gives an empty list.
  const std::vector<Case> cases = {{0, 5}, {2.5f, 7}, {3.5f, 9}, {-10, 0}};
  // Rank 5 is used because low ranks shorten the facility draw, which would hide the effect of the
  // bonus on the entry count.
  Load(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    // Other effects answer 0, so the rarity bonuses do not interfere.
    queries_.SetBonusEffectSource(
        [&](FacilityEffectType type) { return type == FacilityEffectType::ShardBonus ? c.bonus : 0.0f; });
    EXPECT_EQ(queries_.GetRandomTenantLimited(4, 5).size(), c.entries);
    EXPECT_EQ(queries_.GetRandomFacilityLimited(4, 5).size(), c.entries);
  }
}

TEST_F(QueriesTest, LimitedTenantDrawNeverHandsOutAnEmptyEntry) {
  Load();
  // Every tenant unlocked at rank 0 is staying, so each draw comes back without one. Those draws
  // are dropped and leave no blank ids in the list.
  for (const std::string id : {"b1", "b2", "s1", "s2", "g1", "g2", "g3", "g4"}) Stay(id);
  EXPECT_TRUE(queries_.GetRandomTenantLimited(4, 5).empty());
}

TEST_F(QueriesTest, FacilityDrawWeighsRaritiesWithSilverBonusAndLockedShare) {
  Load();
  queries_.SetBonusEffectSource(
      [](FacilityEffectType type) { return type == FacilityEffectType::SilverFacilityChance ? 0.1f : 0.0f; });
  // Gold has no unlocked facility: E = 0.1, T = 0.6 + 0.4; Gold's share goes to the first facility of a
  // uniformly chosen stocked rarity.
  const double fallback = 0.1 / 3;
  // Bronze gives up E: 0.6 - 0.1 = 0.5, shared evenly by fb1 and fb2. Silver has 0.3 plus the
  // bonus of 0.1. Gold's 0.1 is split three ways, so the first facility of each rarity gains
  // 0.033, and fg1 can appear here although it is locked.
  ExpectShares(Shares([&] { return queries_.GetRandomFacilityByRarity({0, 1, 2}).value_or("<none>"); }),
               {{"fb1", 0.25 + fallback}, {"fb2", 0.25}, {"fs1", 0.4 + fallback}, {"fg1", fallback}});
}

// Bronze keeps 0.6 - 0.1 = 0.5, and Gold's 0.1 is split evenly over the two stocked rarities.
// Divided by T, that gives fb1 0.55 / 0.9, about 0.61, and fs1 0.35 / 0.9, about 0.39.
TEST_F(QueriesTest, FacilityFallbackPicksOnlyRaritiesThatHaveFacilities) {
  Load(0, {{"Facility", Rows({FacilityRow("fb1", "Bronze"), FacilityRow("fs1", "Silver")})}});
  // E = 0.1, T = 0.9; Gold lists no facility at all, so its share must land on a stocked rarity.
  ExpectShares(Shares([&] { return queries_.GetRandomFacilityByRarity({0, 1, 2}).value_or("<none>"); }),
               {{"fb1", (0.5 + 0.05) / 0.9}, {"fs1", (0.3 + 0.05) / 0.9}});
  // With Gold as the only rarity offered there is nothing to fall back to, so the result is empty.
  EXPECT_EQ(queries_.GetRandomFacilityByRarity({2}), std::nullopt);
}

// The rank is an argument here and is independent of the rank the tables were loaded at.
TEST_F(QueriesTest, FacilityRaritiesForRandomInFirstOccurrenceOrder) {
  Load(0, {{"Facility", Rows({FacilityRow("a", "Silver"), FacilityRow("b", "Bronze", 2), FacilityRow("c", "Silver"),
                              FacilityRow("d", "Gold", 3)})}});
  EXPECT_EQ(queries_.GetFacilityRaritiesForRandom(0), (std::vector<int>{1}));
  // Silver is listed once although a and c both have it. Bronze follows because its first row
  // comes later in the table, not because of its rarity number.
  EXPECT_EQ(queries_.GetFacilityRaritiesForRandom(2), (std::vector<int>{1, 0}));
  EXPECT_EQ(queries_.GetFacilityRaritiesForRandom(9), (std::vector<int>{1, 0, 2}));
}

TEST_F(QueriesTest, LimitedFacilityDrawCountsByRankLevel) {
  struct Case {
    int rank;
    std::size_t entries;
  };
  // All three cases ask for 6 entries, and the rank level decides how many of them are granted.
  for (const Case& c : std::vector<Case>{{1, 2}, {2, 3}, {4, 6}}) {
    SCOPED_TRACE(c.rank);
    Load(c.rank);
    const std::vector<std::string> ids = queries_.GetRandomFacilityLimited(4, 6);
    // Six entries from a table of four facilities means that ids repeat, so the result must not be
    // treated as a set.
    EXPECT_EQ(ids.size(), c.entries);
    for (const std::string& id : ids) EXPECT_TRUE(database_.facilities().Contains(id)) << id;
  }
  // The only facility waits for rank 7, so at rank 0 there is nothing to draw and the list is
  // empty.
  Load(0, {{"Facility", Rows({FacilityRow("x", "Bronze", 7)})}});
  EXPECT_TRUE(queries_.GetRandomFacilityLimited(4, 6).empty());
}

TEST_F(QueriesTest, FlyingRewardTypesFollowIncomeAndDailyCounts) {
  struct Case {
    std::string name;
    double income;
    int freeDays;
    std::map<std::string, double> expected;
  };
  // The keys are effectType numbers. Without income the 0.5 of type 0 is shared equally by types 2
  // and 3, each going from 0.175 to 0.425, while type 1 stays at 0.15. Five free rewards in a day
  // is past the limit of 4, and only type 0 is left.
  const std::vector<Case> cases = {
      {"earning", 100, 0, {{"0", 0.5}, {"2", 0.175}, {"3", 0.175}, {"1", 0.15}}},
      // No money while no room earns.
      {"idle", 0, 0, {{"2", 0.425}, {"3", 0.425}, {"1", 0.15}}},
      // No gems once the day's free rewards pass 4.
      {"capped", 100, 5, {{"0", 1.0}}},
  };
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progress_.rewardFreeDayCount = c.freeDays;
    queries_.SetRoomIncomeSource([&] { return c.income; });
    ExpectShares(Shares([&] {
                   auto reward = queries_.GetRandomPeriodics();
                   // No video source is registered in this test, so every reward has to be a free
                   // one, and the ad counter below stays at 0.
                   EXPECT_TRUE(reward && reward->rewardType == 0);
                   return reward ? std::to_string(static_cast<int>(reward->effectType)) : "<none>";
                 }),
                 c.expected);
  }
  EXPECT_EQ(database_.adsPeriodicCounter, 0);
}

TEST_F(QueriesTest, FlyingRewardKindUsesVideoAndCounters) {
  Load();
  queries_.SetVideoAvailableSource([] { return true; });
  // Both counters at 4 reset first: then a coin flip between ad (a = 1) and free (a = 0).
  int ads = 0;
  // Setting both counters to 4 before each draw makes every pass go through the reset. Afterwards
  // their sum is 1, because both restart at 0 and only the kind just drawn is counted.
  for (int i = 0; i < kTrials; ++i) {
    database_.adsPeriodicCounter = 4;
    database_.freePeriodicCounter = 4;
    auto reward = queries_.GetRandomPeriodics();
    ASSERT_TRUE(reward);
    EXPECT_EQ(database_.adsPeriodicCounter + database_.freePeriodicCounter, 1);
    EXPECT_EQ(reward->rewardType == 1, database_.adsPeriodicCounter == 1);
    ads += reward->rewardType == 1;
  }
  EXPECT_NEAR(ads / double(kTrials), 0.5, kTolerance);

  // Free rewards past the cycle with ads still in it: every reward is an ad.
  database_.adsPeriodicCounter = 0;
  database_.freePeriodicCounter = 4;
  // Four ads bring the ad counter from 0 to 4. Both counters are then at 4, the state from which
  // the loop above shows the cycle starting again.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(queries_.GetRandomPeriodics()->rewardType, 1);
  EXPECT_EQ(database_.adsPeriodicCounter, 4);
}

TEST_F(QueriesTest, UnlockQueriesMatchRankExactlyInTheirOrder) {
  Load(0, {{"Tenant", Rows({TenantRow("b", "Bronze", 2), TenantRow("x", "Bronze", 1), TenantRow("o", "Silver", 2),
                            TenantRow("g", "Gold", 2)})},
           {"Facility", Rows({FacilityRow("f2", "Gold", 2), FacilityRow("f1", "Bronze", 2),
                              FacilityRow("owned", "Bronze", 2), FacilityRow("f0", "Bronze", 1)})}});
  // An owned tenant or facility is left out of the unlock lists. An entry in the progress is
  // enough; the tenant does not have to be staying.
  progress_.tenants.push_back(TenantProgress{.id = "o"});
  progress_.facilities.push_back(FacilityProgress{.id = "owned"});

  auto ids = [](const auto& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.id);
    return out;
  };
  // The rank must match exactly, so x, unlocked at rank 1, is not listed at rank 2.
  EXPECT_EQ(ids(queries_.GetTenantUnlockedAtRank(2)), (std::vector<std::string>{"b", "g"}));
  // f2 is Gold and f1 Bronze, so this is the table order and not the order sorted by rarity.
  EXPECT_EQ(ids(queries_.GetFacilityUnlockedAtRank(2)), (std::vector<std::string>{"f2", "f1"}));
  EXPECT_EQ(ids(queries_.GetBuildingUnlockedAtRank(4)), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(queries_.GetBuildingUnlockedAtRank(3).empty());

  std::vector<int> wallpapers;
  for (const WallpaperDB& row : queries_.GetWallpaperUnlockedAtRank(2)) wallpapers.push_back(row.id);
  EXPECT_EQ(wallpapers, (std::vector<int>{3, 5}));
  ASSERT_TRUE(queries_.GetStaffUnlockedAtRank(3));
  // Staff levels 2 and 3 both unlock at rank 3, and the first row in the table is returned.
  EXPECT_EQ(queries_.GetStaffUnlockedAtRank(3)->level, 2);
  EXPECT_FALSE(queries_.GetStaffUnlockedAtRank(1));
  ASSERT_EQ(queries_.GetRoomUnlockedAtRank(3).size(), 1u);
  EXPECT_EQ(queries_.GetRoomUnlockedAtRank(3)[0].id, 1);

  std::vector<int> shops;
  // The argument is matched against effectType: all three shop rows have rewardType 0, but only
  // rows 10 and 7 have effect 3.
  for (const ShopDB& row : queries_.GetShopByRewardType(3)) shops.push_back(row.id);
  EXPECT_EQ(shops, (std::vector<int>{10, 7}));
}

TEST_F(QueriesTest, RoomUnlockedRankIsZeroOutsideTheTable) {
  Load();
  struct Case {
    int index;
    int rank;
  };
  // Valid indexes are 0 to 14, so 15 and -1 test both ends. A result of 0 does not tell a room
  // open from the start from an index that has no room.
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 3}, {14, 0}, {15, 0}, {-1, 0}}) {
    EXPECT_EQ(queries_.GetRoomUnlockedRank(c.index), c.rank) << c.index;
  }
}

// The row is found through the rarity of the given tenant or facility: s1 is Silver, the second
// tenant rarity, with level cap 7. Rank plays no part, since fg1 is locked at rank 0 and still has
// its row. An unknown id gives a null pointer, so callers have to check before reading.
TEST_F(QueriesTest, RarityRowsOfTenantsAndFacilities) {
  Load();
  ASSERT_NE(queries_.GetTenantRarity("s1"), nullptr);
  EXPECT_EQ(queries_.GetTenantRarity("s1")->maxLevel, 7);
  ASSERT_NE(queries_.GetFacilityRarity("fg1"), nullptr);
  EXPECT_EQ(queries_.GetFacilityRarity("fg1")->maxLevel, 7);
  EXPECT_EQ(queries_.GetFacilityRarity("fs1")->maxLevel, 6);
  EXPECT_EQ(queries_.GetTenantRarity("nobody"), nullptr);
  EXPECT_EQ(queries_.GetFacilityRarity("nothing"), nullptr);
}

}  // namespace
