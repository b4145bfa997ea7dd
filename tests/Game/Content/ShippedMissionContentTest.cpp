// Checks the shipped mission and rank tables: every rank the game reaches has a plan, and no
// planned mission asks for more than the player can have at that rank.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Mission/MissionCategoryName.h"
#include "tests/Game/Content/ShippedContent.h"

namespace {

using namespace ShippedContent;

bool IsMissionCategory(const std::string& name) {
  return Halvex::Vadozu::Pyrel::Mission::MissionCategoryName::Parse(name).has_value();
}

// Rank bands of "Tier" and "RankTier" must start at 0 and follow on without gaps.
TEST(ShippedMissionContentTest, RankBandsCoverEveryRankFromZero) {
  const int reach = HighestUnlockRank() + 3;
  std::set<std::string> rankNames;
  const Json pack = LoadFile(ResourceRoot() / "Localization/Packs/EN.json");
  for (const auto& entry : pack["Data"]) {
    if (entry["Type"] == "Rank") rankNames.insert(entry["Id"].get<std::string>());
  }
  for (const auto& [table, key] :
       std::vector<std::pair<std::string, std::string>>{{"Tier", "tier"}, {"RankTier", "rankTier"}}) {
    SCOPED_TRACE(table);
    const Json rows = Table(table);
    int next = 0;
    for (const auto& row : rows) {
      EXPECT_EQ(row["minRank"], next);
      EXPECT_GE(row["maxRank"].get<int>(), row["minRank"].get<int>());
      next = row["maxRank"].get<int>() + 1;
      if (table == "RankTier") {
        EXPECT_TRUE(rankNames.count(std::to_string(row[key].get<int>()))) << row.dump();
      }
    }
    EXPECT_GT(next, reach);
  }
  const Json ranks = Table("RankMission");
  ASSERT_GT(static_cast<int>(ranks.size()), reach);
  for (std::size_t r = 0; r < ranks.size(); ++r) {
    EXPECT_EQ(ranks[r]["rank"], static_cast<int>(r));
    EXPECT_GE(ranks[r]["missionRequired"].get<int>(), 1);
    EXPECT_LE(ranks[r]["missionRequired"].get<int>(), ranks[r]["missionCount"].get<int>()) << r;
  }
}

// Mission goals a player cannot reach at their rank would hold the rank forever.
TEST(ShippedMissionContentTest, EveryPlannedMissionIsReachableAtItsRank) {
  const Json ranks = Table("RankMission");
  const Json tiers = Table("Tier");
  const Json buildings = Table("Building");
  const Json rooms = Table("Room");
  const Json staffs = Table("Staff");
  auto buildingsAt = [&](int rank) {
    return std::count_if(buildings.begin(), buildings.end(), [&](const Json& b) { return b["unlockAtRank"] <= rank; });
  };
  auto roomsAt = [&](int rank) {
    return std::count_if(rooms.begin(), rooms.end(), [&](const Json& r) { return r["unlockedAtRank"] <= rank; });
  };
  auto staffAt = [&](int rank) {
    return std::count_if(staffs.begin(), staffs.end(), [&](const Json& s) { return s["unlockedAtRank"] <= rank; });
  };
  // The most a continuous category can count at a rank; other categories grow without bound.
  auto reachable = [&](const std::string& category, int rank) -> long {
    if (category == "OwnBuilding") return buildingsAt(rank);
    if (category == "OwnRoom") return roomsAt(rank);
    if (category == "OwnStaffLevel") return staffAt(rank);
    return 1L << 30;
  };

  bool endlessCategory = false;
  for (const auto& row : Table("MissionCategory")) {
    SCOPED_TRACE(row.dump());
    const std::string name = row["missionCategory"];
    EXPECT_TRUE(IsMissionCategory(name));
    ASSERT_GE(row["tierValue"].size(), tiers.size());
    if (!row["isRandomizable"].get<bool>()) continue;
    endlessCategory = endlessCategory || row["maxAppear"] == 0;
    for (const auto& tier : tiers) {
      const int value = row["tierValue"][tier["tier"].get<int>()];
      EXPECT_GT(value, 0);
      EXPECT_LE(value, reachable(name, tier["minRank"])) << "tier " << tier["tier"];
    }
  }
  EXPECT_TRUE(endlessCategory) << "a plan longer than the random pool could not be completed";

  std::set<std::pair<int, int>> slots;
  for (const auto& row : Table("StaticMission")) {
    SCOPED_TRACE(row.dump());
    const std::string name = row["missionCategory"];
    const int rank = row["rank"];
    EXPECT_TRUE(IsMissionCategory(name));
    ASSERT_LT(rank, static_cast<int>(ranks.size()));
    EXPECT_LT(row["order"].get<int>(), ranks[rank]["missionCount"].get<int>());
    EXPECT_TRUE(slots.insert({rank, row["order"].get<int>()}).second);
    EXPECT_GT(row["value"].get<int>(), 0);
    EXPECT_LE(row["value"].get<long>(), reachable(name, rank));
  }
  // The first rank is planned in full, so a new player's missions do not depend on luck.
  for (int order = 0; order < ranks[0]["missionCount"].get<int>(); ++order)
    EXPECT_TRUE(slots.count({0, order})) << order;
}

}  // namespace
