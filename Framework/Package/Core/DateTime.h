#pragma once
// A calendar date and time of day to the millisecond, with what its fields are relative to.
// The default value is year 1, January 1, 00:00:00.000, as the framework's "no date".
#include <compare>

namespace Halvex::Framework::Core {

enum class DateTimeKind {
  /// Neither UTC nor local: treated as local time when converted to universal time.
  Unspecified = 0,
  Utc = 1,
  Local = 2,
};

struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  /// True when every field is in its calendar range (years 1 to 9999).
  bool IsValid() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace Halvex::Framework::Core
