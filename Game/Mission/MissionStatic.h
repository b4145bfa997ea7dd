#pragma once
#include <map>
#include <vector>

#include "Game/Mission/StaticMissionDB.h"

namespace Halvex::Vadozu::Pyrel::Mission {

/// The fixed missions of the plans, by rank and place.
class MissionStatic {
 public:
  void Init(const std::vector<StaticMissionDB>& rows);
  /// Keeps the first row of a rank and order.
  void Add(const StaticMissionDB& row);
  /// The row at (rank, order), or null.
  const StaticMissionDB* GetStaticMission(int rank, int order) const;

  /// rank -> (order -> row).
  std::map<int, std::map<int, StaticMissionDB>> staticMissionDict;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
