#pragma once

namespace Halvex::Vadozu::Pyrel::UserData {

class RankProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    v("completedCount", completedCount);
    v("level", level);
  }

  /// Missions claimed in the current rank.
  int completedCount = 0;
  /// The rank.
  int level = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
