#pragma once
// The sale window of a limited pack: a run of days of the week ("day:" + weekday, 0 = Sunday) or
// of the month ("date:" + day) that may wrap over the week's or the month's end.
#include <cstdint>
#include <optional>
#include <string>

namespace Halvex::Vadozu::Pyrel::Purchase {

class PurchaseWindow {
 public:
  static constexpr std::int64_t DAY_MILLIS = 86'400'000;

  enum class Kind { Day, Date, Other };

  struct Spawn {
    Kind kind = Kind::Other;
    int start = 0;
  };

  /// The kind and the start of a pack's `spawnTime`; Other for a text of no known kind.
  static Spawn Parse(const std::string& spawnTime);
  /// The epoch milliseconds of midnight (UTC) of the window's first day when `nowMillis` lies
  /// inside a window of `days` days; none outside it or for a kind of no window.
  static std::optional<std::int64_t> WindowStart(const Spawn& spawn, int days, std::int64_t nowMillis);
};

}  // namespace Halvex::Vadozu::Pyrel::Purchase
