/*
 * Checks the date arithmetic that tells whether a sale window is open at a given moment and when
 * it began. Each row's text goes through Parse, and the result goes to WindowStart with a length
 * in days and a moment in UTC milliseconds. The moment is passed in, so the outcome does not
 * depend on the day the tests run.
 */
#include "Game/Purchase/PurchaseWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Halvex::Vadozu::Pyrel::Purchase::PurchaseWindow;

constexpr std::int64_t kHour = 3'600'000;

struct WindowCase {
  const char* name;
  const char* spawnTime;
  int days;
  /// The moment asked about, and the midnight the window started, or none outside it.
  std::int64_t now;
  std::optional<std::int64_t> start;
};

// Midnights (UTC): Fri 2026-03-06, Sat 03-07, Sun 03-08, Mon 03-09; Mon 2026-04-27, Tue 04-28,
// Thu 04-30 (April has 30 days), Fri 05-01, Sat 05-02, Sun 05-03; Tue 2025-12-30, Fri 2026-01-02,
// Sat 01-03.
TEST(PurchaseWindowTest, WindowsOfWeekdaysAndMonthDaysWrapOverTheirEnd) {
  // The end of a window is exclusive. Friday 1772755200000 plus 3 days of 86400000 is
  // 1773014400000, Monday's midnight, so that row expects nothing. A window begun late in a month
  // keeps its start in the next one: on 1 May the answer is still 28 April.
  const std::vector<WindowCase> cases = {
      {"Friday to Sunday, on Friday", "day:5", 3, 1772755200000 + 10 * kHour, 1772755200000},
      {"Friday to Sunday, on Sunday", "day:5", 3, 1772928000000 + 23 * kHour, 1772755200000},
      {"Friday to Sunday, on Monday", "day:5", 3, 1773014400000, std::nullopt},
      {"Tuesday and Wednesday, on Monday", "day:2", 2, 1777248000000, std::nullopt},
      {"Tuesday and Wednesday, on Tuesday", "day:2", 2, 1777334400000 + kHour, 1777334400000},
      {"28th for 5 days, on the 27th", "date:28", 5, 1777248000000, std::nullopt},
      {"28th for 5 days, on the 28th", "date:28", 5, 1777334400000, 1777334400000},
      {"28th for 5 days, on the 30th", "date:28", 5, 1777507200000 + 5 * kHour, 1777334400000},
      {"28th for 5 days, on the 1st", "date:28", 5, 1777593600000, 1777334400000},
      {"28th for 5 days, on the 2nd", "date:28", 5, 1777680000000 + 20 * kHour, 1777334400000},
      {"28th for 5 days, on the 3rd", "date:28", 5, 1777766400000, std::nullopt},
      {"January looks back to December", "date:30", 4, 1767312000000, 1767052800000},
      {"January after the window", "date:30", 4, 1767398400000, std::nullopt},
      {"a kind with no window", "hour:3", 3, 1777334400000, std::nullopt},
      {"no number", "day:", 3, 1777334400000, std::nullopt},
  };
  for (const WindowCase& c : cases) {
    EXPECT_EQ(PurchaseWindow::WindowStart(PurchaseWindow::Parse(c.spawnTime), c.days, c.now), c.start) << c.name;
  }
}

}  // namespace
