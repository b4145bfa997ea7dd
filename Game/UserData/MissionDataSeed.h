#pragma once
#include "Game/UserData/MissionCategory.h"

namespace Halvex::Vadozu::Pyrel::UserData {

/// A planned mission: a category and its benchmark value.
class MissionDataSeed {
 public:
  template <class V>
  void Reflect(V& v) {
    v("category", category);
    v("value", value);
  }

  MissionCategory category = MissionCategory::Tap;
  int value = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
