#pragma once
#include <string>

namespace Halvex::Vadozu::Pyrel::Mission {

/// One row of the table "StaticMission": a fixed mission at a place of a rank's plan.
struct StaticMissionDB {
  /// A MissionCategory member name.
  std::string missionCategory;
  int rank = 0;
  /// Position in the rank's plan.
  int order = 0;
  int value = 0;

  template <class V>
  void Reflect(V& v) {
    v("missionCategory", missionCategory);
    v("rank", rank);
    v("order", order);
    v("value", value);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
