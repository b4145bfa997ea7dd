#pragma once
#include <cstdint>
#include <string>

#include "Framework/Package/Time/TimeUnit.h"

namespace Halvex::Framework::Time {

class TimeUtil {
 public:
  TimeUtil() = delete;

  /// The device clock in milliseconds since 1970-01-01 UTC.
  static std::int64_t GetCurrentDeviceTime();
  /// Same UTC day number (milliseconds / 86400000).
  static bool IsSameDay(std::int64_t time1, std::int64_t time2);
  /// (unit seconds) x value x 1000 in single precision, truncated toward zero. A product
  /// beyond the 64-bit range sticks at its end; NaN gives 0.
  static std::int64_t GetMiliSeconds(TimeUnit unit, float value);
  /// 1970-01-01 00:00:00 plus `time` milliseconds, with no time-zone conversion, as
  /// "dd/MM/yyyy HH:mm:ss" (isDetail) or "dd/MM/yyyy". Throws std::out_of_range for a date
  /// outside the years 1 to 9999.
  static std::string GetTimeString(std::int64_t time, bool isDetail);
};

}  // namespace Halvex::Framework::Time
