#pragma once
#include "Game/UserData/FiniteNumber.h"
#include "Game/UserData/MissionCategory.h"

namespace Halvex::Vadozu::Pyrel::UserData {

/// An active mission.
class MissionData {
 public:
  template <class V>
  void Reflect(V& v) {
    v("category", category);
    v("targetId", targetId);
    FiniteNumber::Visit(v, "goal", goal);
    FiniteNumber::Visit(v, "progress", progress);
    v("IsComplete", IsComplete());
  }

  bool IsComplete() const { return goal <= progress; }

  MissionCategory category = MissionCategory::Tap;
  /// The room id (slot + building x 5) for UpgradeRoom, else 0.
  int targetId = 0;
  double goal = 0;
  double progress = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
