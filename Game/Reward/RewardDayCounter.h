#pragma once
// Resets the two daily counts of flying rewards (free and video) when the trusted clock enters a
// new day in the device's time zone: once when the clock first answers, then at each local
// midnight, also while the game stays open over it.
#include <cstdint>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::Reward {

class RewardDayCounter : public Engine::Behaviour {
 public:
  /// The local day of a UTC millisecond stamp as year * 10000 + month * 100 + day.
  static int LocalDay(std::int64_t milliseconds);
  /// The first UTC millisecond of the local day after the one of `milliseconds`.
  static std::int64_t NextLocalMidnight(std::int64_t milliseconds);

  /// Resets the counts when `now` is on another local day than the saved reset day.
  void Check(std::int64_t now);

 protected:
  void Update() override;

 private:
  /// Nothing to check before this stamp; 0 until the first check.
  std::int64_t _nextCheck = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Reward
