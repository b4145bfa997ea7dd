#pragma once
#include "Framework/Package/Time/TimeSynchronizer.h"

namespace Halvex::Framework::Time {

/// The time package's page of the debug panel ("QVR/Package/Time/State" and ".../Cheat").
/// The panel registers nothing in this build, so the page only keeps the clock it would show.
class TimeDebug {
 public:
  void Init(const TimeSynchronizer& sync) { _sync = &sync; }

 private:
  const TimeSynchronizer* _sync = nullptr;
};

}  // namespace Halvex::Framework::Time
