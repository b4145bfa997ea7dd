#pragma once
#include <cstdint>

#include "Framework/Package/Time/TimeSynchronizer.h"

namespace Halvex::Framework::Time {

/// The developers' handle on the cheat buffer.
class TimeCheat {
 public:
  explicit TimeCheat(TimeSynchronizer& sync) : _sync(sync) {}

  void AddBufferTime(std::int64_t miliseconds) { _sync.AddBufferTime(miliseconds); }
  void ResetBufferTime() { _sync.ResetBufferTime(); }

 private:
  TimeSynchronizer& _sync;
};

}  // namespace Halvex::Framework::Time
