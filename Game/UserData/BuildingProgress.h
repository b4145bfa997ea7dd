#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Game/UserData/RoomProgress.h"

namespace Halvex::Vadozu::Pyrel::UserData {

/// One building; its index in `buildings` is the building id.
class BuildingProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    v("name", name);
    v("isBuilt", isBuilt);
    v("buildingTime", buildingTime);
    v("wallpaper", wallpaper);
    v("adsCounter", adsCounter);
    v("isReadyToUnlock", isReadyToUnlock);
    v("rooms", rooms);
  }

  /// The player's name for the building; empty shows the table's placeholder.
  std::string name;
  bool isBuilt = false;
  /// Seconds of construction left.
  std::int64_t buildingTime = 0;
  /// The chosen wallpaper id.
  int wallpaper = 1;
  /// Construction speed-up videos watched.
  int adsCounter = 0;
  /// The building may be built now.
  bool isReadyToUnlock = false;
  /// Index = slot.
  std::vector<RoomProgress> rooms;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
