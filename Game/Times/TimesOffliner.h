#pragma once
// The offline-earnings companion of the time driver: how long the player was away and what the
// rooms earned meanwhile.
#include <cstdint>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::Times {

class TimesOffliner : public Engine::Behaviour {
 public:
  /// Offline seconds of the last computation, never below 0.
  std::int64_t second = 0;
  /// Offline income of the last computation; the rooms add to it.
  double income = 0;

  /// Seconds since the saved stamp by the trusted clock, then the income for them.
  void CalculateOfflineTime();
  /// The income of `second` seconds away, or of `forceSecond` when it is 0 or more. Before the
  /// first upgrade lesson is done the time is ignored and the stamp kept for later.
  void OfflineIncrement(std::int64_t forceSecond);
};

}  // namespace Halvex::Vadozu::Pyrel::Times
