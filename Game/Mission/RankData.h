#pragma once
#include <string_view>
#include <vector>

#include "Game/Mission/RankDetail.h"
#include "Game/Mission/RankNameDB.h"

namespace Halvex::Vadozu::Pyrel::Mission {

/// The rank titles by band of ranks.
class RankData {
 public:
  /// Prefix of the titles of tiers above 1.
  static constexpr std::string_view TITLE_PREFIX = "Bolvine ";

  void Init(const std::vector<RankNameDB>& rows);
  /// The first band holding `rank`, else the last band; null only without bands.
  const RankNameDB* GetRankName(int rank) const;
  /// The detail of the saved rank.
  RankDetail GetCurrentRankDetail() const;
  /// Without bands: an empty title and badge 0.
  RankDetail GetRankDetail(int rank) const;

  /// In table order.
  std::vector<RankNameDB> rankNameList;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
