// The mission table companions: rows by rank and place, category rules, tiers, rank rows and
// rank titles.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Game/Mission/MissionCategoryDict.h"
#include "Game/Mission/MissionRank.h"
#include "Game/Mission/MissionStatic.h"
#include "Game/Mission/MissionTier.h"
#include "Game/Mission/RankData.h"

namespace {

using namespace Halvex::Vadozu::Pyrel::Mission;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;

// The tests here fill each mission table from a few hand-made rows through Init and then query it,
// with no scene or save involved. The rows contain duplicates, gaps, overlaps and unknown names on
// purpose, because the answers in those cases are what callers depend on. The fallbacks differ by
// table: a missing static mission is null, a missing category reads as zero or false, a rank
// outside the tier bands takes the last band, and a rank past the rank table takes its last row.
TEST(MissionStaticTest, KeepsTheFirstRowOfARankAndPlace) {
  MissionStatic missionStatic;
  // Columns are category, rank, place and value. The "EarnMoney" row repeats rank 0, place 0, so
  // it must lose to "Tap" before it.
  missionStatic.Init({{"Tap", 0, 0, 10}, {"OwnRoom", 0, 2, 3}, {"EarnMoney", 0, 0, 99}, {"OwnBuilding", 4, 0, 1}});

  ASSERT_NE(missionStatic.GetStaticMission(0, 0), nullptr);
  EXPECT_EQ(missionStatic.GetStaticMission(0, 0)->missionCategory, "Tap");
  EXPECT_EQ(missionStatic.GetStaticMission(0, 0)->value, 10);
  ASSERT_NE(missionStatic.GetStaticMission(0, 2), nullptr);
  EXPECT_EQ(missionStatic.GetStaticMission(0, 2)->value, 3);
  ASSERT_NE(missionStatic.GetStaticMission(4, 0), nullptr);
  EXPECT_EQ(missionStatic.GetStaticMission(4, 0)->missionCategory, "OwnBuilding");

  EXPECT_EQ(missionStatic.GetStaticMission(0, 1), nullptr) << "a place of a known rank without a row";
  EXPECT_EQ(missionStatic.GetStaticMission(1, 0), nullptr) << "a rank without rows";
}

TEST(MissionCategoryDictTest, TakesOnlyExactNamesAndListsRandomizableInTableOrder) {
  MissionCategoryDict dict;
  // Six rows go in and three categories remain: UpgradeRoom, OwnRoom and Tap. OwnRoom is kept but
  // not listed as randomizable, since its second flag is false.
  dict.Init({
      {"UpgradeRoom", false, true, 2, std::vector<int>{1, 2}},
      {"tap", false, true, 0, std::vector<int>{5}},     // wrong case
      {"FlyKite", true, true, 0, std::vector<int>{5}},  // no such category
      {"OwnRoom", true, false, 0, std::vector<int>{3}},
      {"Tap", false, true, 0, std::vector<int>{20, 40}},
      {"UpgradeRoom", true, true, 9, std::vector<int>{7}},  // a second row of a category
  });

  EXPECT_EQ(dict.randomizable, (std::vector<MissionCategory>{MissionCategory::UpgradeRoom, MissionCategory::Tap}));
  EXPECT_EQ(dict.GetRandomizableCategory(), dict.randomizable);
  EXPECT_EQ(dict.categoryDB.size(), 3u);
  ASSERT_NE(dict.GetCategoryDB(MissionCategory::UpgradeRoom), nullptr);
  EXPECT_EQ(dict.GetMaxAppear(MissionCategory::UpgradeRoom), 2) << "the first row of a category wins";
  EXPECT_FALSE(dict.IsContinuous(MissionCategory::UpgradeRoom));
  EXPECT_TRUE(dict.IsContinuous(MissionCategory::OwnRoom));
  // A category without a row gives null here, and the two getters below must cope with that and
  // answer false and 0.
  EXPECT_EQ(dict.GetCategoryDB(MissionCategory::EarnMoney), nullptr);
  EXPECT_FALSE(dict.IsContinuous(MissionCategory::EarnMoney));
  EXPECT_EQ(dict.GetMaxAppear(MissionCategory::EarnMoney), 0);
}

TEST(MissionCategoryDictTest, TierValueIsZeroWithoutRowArrayOrEntry) {
  MissionCategoryDict dict;
  dict.Init({{"Tap", false, true, 0, std::vector<int>{20, 40, 80}}, {"OwnRoom", true, false, 0, std::nullopt}});

  struct Case {
    MissionCategory category;
    int tier;
    int expected;
  };
  // Tap has entries 0 to 2, so tier 3 lies past the end and -1 before the start. OwnRoom has a row
  // without an array, and SpentMoney has no row.
  const std::vector<Case> cases = {
      {MissionCategory::Tap, 0, 20}, {MissionCategory::Tap, 2, 80},    {MissionCategory::Tap, 3, 0},
      {MissionCategory::Tap, -1, 0}, {MissionCategory::OwnRoom, 0, 0}, {MissionCategory::SpentMoney, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dict.GetTierValue(c.category, c.tier), c.expected)
        << "category " << static_cast<int>(c.category) << ", tier " << c.tier;
  }
}

TEST(MissionTierTest, FirstBandHoldingTheRankElseTheLastBand) {
  MissionTier tiers;
  // A gap at rank 3, an overlap at 8, and a last band that is not the highest.
  tiers.Init({{0, 0, 2}, {1, 4, 8}, {3, 8, 12}, {2, 20, 30}});

  struct Case {
    int rank;
    int tier;
  };
  // Both ends of a band belong to it. Rank 8 lies in 4 to 8 and in 8 to 12, and the earlier row
  // wins with tier 1. Ranks 3, 13, 31 and -1 lie in no band and get tier 2, because that row is
  // last in the table, not because it is nearest or highest.
  const std::vector<Case> cases = {{0, 0},  {2, 0},  {3, 2},  {4, 1},  {8, 1}, {9, 3},
                                   {12, 3}, {13, 2}, {25, 2}, {31, 2}, {-1, 2}};
  for (const Case& c : cases) EXPECT_EQ(tiers.GetTier(c.rank), c.tier) << "rank " << c.rank;

  EXPECT_EQ(MissionTier{}.GetTier(5), 0) << "no bands";
}

TEST(MissionRankTest, RanksPastTheTableReadTheLastRow) {
  MissionRank rank;
  // An empty table has no last row to fall back on, so both getters throw until Init has supplied
  // rows.
  EXPECT_THROW(rank.GetMissionCount(0), std::logic_error);
  EXPECT_THROW(rank.GetRequiredMission(0), std::logic_error);

  // Columns are rank, required missions and mission count. A negative rank reads the first row, so
  // -2 gives count 5 and required 3, just as rank 0 does.
  rank.Init({{0, 3, 5}, {1, 4, 6}, {2, 6, 8}});
  struct Case {
    int rank;
    int count;
    int required;
  };
  const std::vector<Case> cases = {{0, 5, 3}, {1, 6, 4}, {2, 8, 6}, {3, 8, 6}, {40, 8, 6}, {-2, 5, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(rank.GetMissionCount(c.rank), c.count) << "rank " << c.rank;
    EXPECT_EQ(rank.GetRequiredMission(c.rank), c.required) << "rank " << c.rank;
  }
}

TEST(RankDataTest, TitleAndBadgeByTier) {
  auto& localization = Halvex::Framework::Core::QVR::Localization();
  for (int tier = 0; tier <= 5; ++tier) {
    // Titles are looked up by tier number under "Rank", so short texts are registered here to make
    // the chosen tier visible in the result.
    localization.AddLocalizedString("Rank", std::to_string(tier), "T" + std::to_string(tier));
  }
  RankData data;
  // Columns are tier, first rank and last rank. Tier 5 stands before tier 4 so that the last band
  // differs from the highest tier.
  data.Init({{0, 0, 0}, {1, 1, 2}, {2, 3, 4}, {5, 5, 9}, {4, 10, 10}});

  struct Case {
    int rank;
    std::string title;
    int badge;
  };
  // Tiers 0 and 1 have a bare title, and from tier 2 on the prefix appears. The badge is the tier
  // less 2, but not below 0: tier 5 gives 3, tier 4 gives 2, tier 1 gives 0.
  const std::vector<Case> cases = {
      {0, "T0", 0},         {2, "T1", 0},          {3, "Bolvine T2", 0},
      {7, "Bolvine T5", 3}, {10, "Bolvine T4", 2}, {55, "Bolvine T4", 2},  // outside every band: the last band
  };
  for (const Case& c : cases) {
    const RankDetail detail = data.GetRankDetail(c.rank);
    EXPECT_EQ(detail.RankName, c.title) << "rank " << c.rank;
    EXPECT_EQ(detail.RankAssetId, c.badge) << "rank " << c.rank;
    EXPECT_EQ(detail.RankEmblemId, 0);
    EXPECT_EQ(detail.Rank, c.rank);
  }
}

TEST(RankDataTest, NoBandsGiveAnEmptyTitle) {
  const RankData data;
  // The name alone is null without bands, while the detail below turns that into an empty string
  // and still carries the rank it was asked for.
  EXPECT_EQ(data.GetRankName(3), nullptr);
  const RankDetail detail = data.GetRankDetail(3);
  EXPECT_EQ(detail.RankName, "");
  EXPECT_EQ(detail.RankAssetId, 0);
  EXPECT_EQ(detail.Rank, 3);
}

}  // namespace
