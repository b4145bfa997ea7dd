#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Mission {

/// One row of the table "MissionCategory": how missions of one category are planned.
struct MissionCategoryDB {
  /// A MissionCategory member name, matched exactly.
  std::string missionCategory;
  /// The mission starts from the player's current count instead of 0.
  bool isContinuous = false;
  /// The category fills the places of a plan that have no fixed mission.
  bool isRandomizable = false;
  /// Most times the category is drawn into one plan; 0 = unlimited.
  int maxAppear = 0;
  /// Benchmark value per mission tier.
  std::optional<std::vector<int>> tierValue;

  template <class V>
  void Reflect(V& v) {
    v("missionCategory", missionCategory);
    v("isContinuous", isContinuous);
    v("isRandomizable", isRandomizable);
    v("maxAppear", maxAppear);
    v("tierValue", tierValue);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
