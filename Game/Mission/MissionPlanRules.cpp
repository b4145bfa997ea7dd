/*
 * Refuses mission tables from which some rank's plan could not be filled. Check first works out
 * how many places the randomizable categories can fill in one plan, then runs the same three tests
 * on each rank of the table and on ranks past its end, which borrow the last row's counts. The
 * first broken rule throws, so a normal return means that the ranks tested passed.
 */
#include "Game/Mission/MissionPlanRules.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <set>
#include <string>

#include "Game/Database/DatabaseContentException.h"

namespace Halvex::Vadozu::Pyrel::Mission {

namespace {

using Database::DatabaseContentException;

// How many places the randomizable categories can fill in one plan: unlimited once any of them
// may appear without limit.
long long DynamicSupply(const MissionCategoryDict& categories) {
  // The sum is kept in long long so that adding int limits does not overflow. Limits of 2 and 3
  // give 5, while 2 and 0 give the largest value, which no count of places exceeds. With no
  // randomizable category the supply is 0, and a single place without a fixed mission is then
  // refused.
  long long supply = 0;
  for (const UserData::MissionCategory category : categories.randomizable) {
    const int maxAppear = categories.GetMaxAppear(category);
    if (maxAppear <= 0) return std::numeric_limits<long long>::max();
    supply += maxAppear;
  }
  return supply;
}

// `rank` picks the fixed missions and `row` is the table row named in the error; they differ for
// ranks past the table.
void CheckRank(int rank, int row, const RankMissionDB& counts, const MissionStatic& statics, long long supply) {
  const std::string name = "rank " + std::to_string(rank);
  if (counts.missionRequired < 1) {
    throw DatabaseContentException::ForRow("RankMission", row, "missionRequired", name + " requires no mission to rank up");
  }
  if (counts.missionRequired > counts.missionCount) {
    throw DatabaseContentException::ForRow("RankMission", row, "missionRequired",
                                           name + " requires " + std::to_string(counts.missionRequired) +
                                               " missions but plans only " + std::to_string(counts.missionCount));
  }
  // Fixed missions are looked up at places 0 to missionCount - 1, so one with a higher order fills
  // nothing. With missionCount 5 and fixed missions at places 0 and 2, three places are left,
  // which a supply of 2 cannot cover.
  long long dynamic = 0;
  for (int order = 0; order < counts.missionCount; ++order) {
    if (statics.GetStaticMission(rank, order) == nullptr) ++dynamic;
  }
  if (dynamic > supply) {
    throw DatabaseContentException::ForRow(
        "RankMission", row, "missionCount",
        name + " needs " + std::to_string(dynamic) + " missions from the randomizable categories of \"MissionCategory\"" +
            ", which give only " + std::to_string(supply));
  }
}

}  // namespace

void MissionPlanRules::Check(const std::vector<RankMissionDB>& ranks, const MissionStatic& statics,
                             const MissionCategoryDict& categories) {
  if (ranks.empty()) throw DatabaseContentException::ForRow("RankMission", std::nullopt, "", "has no rows");
  const long long supply = DynamicSupply(categories);
  const int last = static_cast<int>(ranks.size()) - 1;
  for (int rank = 0; rank <= last; ++rank) CheckRank(rank, rank, ranks[static_cast<std::size_t>(rank)], statics, supply);
  // Ranks past the table read its last row: those with fixed missions of their own, and one without.
  std::set<int> beyond{last + 1};
  // With four rows `last` is 3, and fixed missions at rank 6 make the set {4, 6}.
  for (const auto& [rank, orders] : statics.staticMissionDict) {
    if (rank > last) beyond.insert(rank);
  }
  for (const int rank : beyond) CheckRank(rank, last, ranks[static_cast<std::size_t>(last)], statics, supply);
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
