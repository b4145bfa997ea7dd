#pragma once
#include <cstdint>
#include <string>

#include "Framework/Package/Time/TimeSynchronizer.h"

namespace Halvex::Framework::Time {

/// The time package's page of the debug panel: "QVR/Package/Time/State" (the clock record and
/// the sync state) and "QVR/Package/Time/Cheat" (moving the trusted clock). The panel shows
/// nothing in Release builds.
class TimeDebug {
 public:
  static constexpr const char* STATE_TAB = "QVR/Package/Time/State";
  static constexpr const char* CHEAT_TAB = "QVR/Package/Time/Cheat";

  /// `sync` is the manager's clock record, which lives as long as the manager.
  void Init(const TimeSynchronizer& sync);

  /// "dd/MM/yyyy HH:mm:ss" of a millisecond stamp; a stamp outside the years 1 to 9999 shows
  /// as its millisecond count.
  static std::string FormatTime(std::int64_t time);
};

}  // namespace Halvex::Framework::Time
