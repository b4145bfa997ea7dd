#pragma once
#include <vector>

#include "Game/Mission/TierDB.h"

namespace Halvex::Vadozu::Pyrel::Mission {

/// The mission tier of each rank, which picks the benchmarks of planned missions and sizes the
/// facility reward of a claimed one.
class MissionTier {
 public:
  void Init(const std::vector<TierDB>& rows);
  /// The tier of the first band holding `level` (a rank); the last band's when none does; 0
  /// without bands.
  int GetTier(int level) const;

  /// In table order.
  std::vector<TierDB> tierList;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
