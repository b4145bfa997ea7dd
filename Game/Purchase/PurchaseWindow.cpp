/*
 * Turns a pack's spawn text into a kind and a start day, then finds the first day of the window
 * around a given time. Days are counted in UTC from the epoch, so stepping back a few days also
 * crosses week and month ends.
 */
#include "Game/Purchase/PurchaseWindow.h"

#include <charconv>
#include <chrono>
#include <cstdlib>

namespace Halvex::Vadozu::Pyrel::Purchase {

namespace {

using namespace std::chrono;

// 86,400,000 gives day 1 and -1 gives day -1.
std::int64_t DayNumber(std::int64_t millis) {
  // Floor, so that times before 1970 still fall on their own day.
  return millis >= 0 ? millis / PurchaseWindow::DAY_MILLIS
                     : -((-millis + PurchaseWindow::DAY_MILLIS - 1) / PurchaseWindow::DAY_MILLIS);
}

int DaysIn(year_month ym) {
  return static_cast<int>(static_cast<unsigned>((ym.year() / ym.month() / last).day()));
}

}  // namespace

PurchaseWindow::Spawn PurchaseWindow::Parse(const std::string& spawnTime) {
  const std::size_t colon = spawnTime.find(':');
  if (colon == std::string::npos) return {};
  const std::string kind = spawnTime.substr(0, colon);
  int start = 0;
  const char* first = spawnTime.data() + colon + 1;
  const char* end = spawnTime.data() + spawnTime.size();
  const auto [stop, error] = std::from_chars(first, end, start);
  // The number must fill the rest of the text: "day:5" parses, "day:5x" does not.
  if (error != std::errc() || stop != end) return {};
  if (kind == "day") return {Kind::Day, start};
  if (kind == "date") return {Kind::Date, start};
  return {};
}

std::optional<std::int64_t> PurchaseWindow::WindowStart(const Spawn& spawn, int days, std::int64_t nowMillis) {
  if (spawn.kind == Kind::Other || days <= 0) return std::nullopt;
  const std::int64_t today = DayNumber(nowMillis);
  const year_month_day date{sys_days{std::chrono::days{today}}};
  const int s = spawn.start;
  const int d = days;
  int c = 0;
  int e = 0;
  if (spawn.kind == Kind::Day) {
    c = static_cast<int>(weekday{sys_days{std::chrono::days{today}}}.c_encoding());
    // Friday with 3 days has s = 5 and ends at 7 % 7 = 0, Sunday.
    e = (s + d - 1) % 7;
  } else {
    c = static_cast<int>(static_cast<unsigned>(date.day()));
    const year_month current = date.year() / date.month();
    // A day before the start can only belong to a window begun last month, so that month's length
    // applies: on 1 May, start 30 with 4 days ends at 33 % 30 = 3.
    const int length = c < s ? DaysIn(current - months{1}) : DaysIn(current);
    e = (s + d - 1) % length;
    if (e == 0) e = length;
  }
  // The first test covers the days from the start on, the second those after a wrap. For Friday
  // with 3 days, Sunday (c = 0) passes the second; fromEnd is 0, so k = 2 leads back to Friday.
  const bool inside = (c >= s && c - s < d) || (c <= e && e - c < d);
  if (!inside) return std::nullopt;
  const int fromStart = std::abs(c - s);
  const int fromEnd = std::abs(c - e);
  // A window that wrapped over the end counts back from its last day.
  const int k = fromStart <= fromEnd ? fromStart : (d - 1) - fromEnd;
  return (today - k) * DAY_MILLIS;
}

}  // namespace Halvex::Vadozu::Pyrel::Purchase
