/*
 * Converts durations and timestamps for the rest of the package, working on plain UTC milliseconds
 * without any time zone.
 */
#include "Framework/Package/Time/TimeUtil.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "Framework/Package/Core/GeneralUtility.h"

namespace Halvex::Framework::Time {

std::int64_t TimeUtil::GetCurrentDeviceTime() { return Core::GeneralUtility::GetCurrentDeviceTime(); }

bool TimeUtil::IsSameDay(std::int64_t time1, std::int64_t time2) { return Core::GeneralUtility::IsSameDay(time1, time2); }

std::int64_t TimeUtil::GetMiliSeconds(TimeUnit unit, float value) {
  // For one and a half minutes this is 60 x 1.5 x 1000 = 90000. Large products are rounded to
  // float precision.
  const float product = static_cast<float>(static_cast<int>(unit)) * value * 1000.0f;
  if (std::isnan(product)) return 0;
  // 2^63 is exactly representable as a float; anything from there on does not fit.
  constexpr float kLimit = 9223372036854775808.0f;
  if (product >= kLimit) return std::numeric_limits<std::int64_t>::max();
  // The lower test is strict because -2^63 itself fits in 64 bits, while the upper one includes
  // 2^63, which is one past the maximum. Casting a value out of range would be undefined
  // behaviour.
  if (product < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(product);
}

std::string TimeUtil::GetTimeString(std::int64_t time, bool isDetail) {
  // 0001-01-01 00:00:00.000 and 9999-12-31 23:59:59.999 UTC.
  constexpr std::int64_t kFirst = -62135596800000;
  constexpr std::int64_t kLast = 253402300799999;
  if (time < kFirst || time > kLast) throw std::out_of_range("TimeUtil: the time is outside the years 1 to 9999");

  using namespace std::chrono;
  const sys_time<milliseconds> instant{milliseconds(time)};
  // Rounding down keeps the time of day non-negative before 1970: -1 falls on 31/12/1969 at
  // 23:59:59, not on 1 January with a negative clock.
  const sys_days day = floor<days>(instant);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> clock{instant - day};
  const int yearNumber = static_cast<int>(date.year());

  // The range check above keeps the year to four digits, so the longer form needs 19 characters
  // and a terminator.
  char text[32];
  if (isDetail) {
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), yearNumber, static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  } else {
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), yearNumber);
  }
  return text;
}

}  // namespace Halvex::Framework::Time
