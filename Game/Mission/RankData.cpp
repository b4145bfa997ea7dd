/*
 * Maps a rank to its title tier through bands with inclusive ends, then builds the localised title
 * and badge from that tier.
 */
#include "Game/Mission/RankData.h"

#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Mission {

void RankData::Init(const std::vector<RankNameDB>& rows) {
  rankNameList.insert(rankNameList.end(), rows.begin(), rows.end());
}

const RankNameDB* RankData::GetRankName(int rank) const {
  if (rankNameList.empty()) return nullptr;
  for (const RankNameDB& row : rankNameList) {
    if (row.minRank <= rank && rank <= row.maxRank) return &row;
  }
  // The pointer refers into rankNameList, so a later Init may invalidate it.
  return &rankNameList.back();
}

RankDetail RankData::GetCurrentRankDetail() const {
  const auto& rank = UserData::UserDataManager::data.rank;
  // Without a saved rank, the detail of rank 0 is given.
  return GetRankDetail(rank ? rank->level : 0);
}

RankDetail RankData::GetRankDetail(int rank) const {
  RankDetail detail;
  detail.Rank = rank;
  const RankNameDB* row = GetRankName(rank);
  if (row == nullptr) return detail;
  const std::string title =
      Framework::Core::QVR::Localization().GetLocalizedString("Rank", std::to_string(row->rankTier));
  detail.RankName = row->rankTier > 1 ? std::string(TITLE_PREFIX) + title : title;
  // Tiers 1 and 2 share badge 0 and higher ones count on from there: tier 3 gives badge 1, tier 5
  // gives badge 3. The title prefix already starts at tier 2.
  detail.RankAssetId = row->rankTier > 2 ? row->rankTier - 2 : 0;
  return detail;
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
