#pragma once
#include <string>

namespace Halvex::Vadozu::Pyrel::Mission {

/// The title and badge of a rank.
struct RankDetail {
  std::string RankName;
  /// Key of the title badge.
  int RankAssetId = 0;
  /// Left 0: the views key the emblem by min(rank, 49).
  int RankEmblemId = 0;
  int Rank = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
