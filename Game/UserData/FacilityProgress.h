#pragma once
#include <string>

namespace Halvex::Vadozu::Pyrel::UserData {

/// A collected facility.
class FacilityProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("level", level);
    v("count", count);
    v("hasNotification", hasNotification);
  }

  std::string id;
  int level = 1;
  /// Shards held toward the next level.
  int count = 1;
  bool hasNotification = true;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
