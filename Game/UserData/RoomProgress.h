#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Game/UserData/FiniteNumber.h"

namespace Halvex::Vadozu::Pyrel::UserData {

/// One room slot of a building.
class RoomProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    v("buildingId", buildingId);
    v("isUnlocked", isUnlocked);
    v("hasUnlocked", hasUnlocked);
    v("isReadyToUnlock", isReadyToUnlock);
    v("level", level);
    v("staffLevel", staffLevel);
    v("staffReachedLevel", staffReachedLevel);
    v("tenantId", tenantId);
    v("tenantRestDuration", tenantRestDuration);
    FiniteNumber::Visit(v, "elapsedTime", elapsedTime);
    v("isFilled", isFilled);
    v("isLeaved", isLeaved);
    v("properties", properties);
  }

  int buildingId = 0;
  /// Unlocked in the current rank.
  bool isUnlocked = false;
  /// Was unlocked at some time.
  bool hasUnlocked = false;
  bool isReadyToUnlock = false;
  int level = 0;
  /// 0 = no staff.
  int staffLevel = 0;
  int staffReachedLevel = 0;
  /// The tenant living here, or none.
  std::optional<std::string> tenantId;
  /// Seconds of stay left.
  int tenantRestDuration = 0;
  /// Seconds into the current income cycle.
  float elapsedTime = 0;
  bool isFilled = false;
  /// The tenant has left and the room waits to be filled.
  bool isLeaved = false;
  /// The chosen prop per place, or none.
  std::optional<std::vector<int>> properties;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
