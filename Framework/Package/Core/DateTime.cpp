/*
 * Validates a date and time field by field, leaving month lengths and leap years to the chrono
 * calendar.
 */
#include "Framework/Package/Core/DateTime.h"

#include <chrono>

namespace Halvex::Framework::Core {

bool DateTime::IsValid() const {
  // Checked before the conversions below, since chrono's narrow field types cannot hold every int.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  return date.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         millisecond >= 0 && millisecond < 1000;
}

}  // namespace Halvex::Framework::Core
