#pragma once

namespace Halvex::Vadozu::Pyrel::Mission {

/// One row of the table "RankMission"; the row index is the rank.
struct RankMissionDB {
  int rank = 0;
  /// Missions to claim before the rank-up is offered.
  int missionRequired = 0;
  /// Missions planned for the rank.
  int missionCount = 0;

  template <class V>
  void Reflect(V& v) {
    v("rank", rank);
    v("missionRequired", missionRequired);
    v("missionCount", missionCount);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
