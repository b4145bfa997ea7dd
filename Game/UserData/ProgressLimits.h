#pragma once
// The ranges a saved progress must keep for the game's arithmetic to stay defined: a save edited by
// hand, written by a faulty build or restored from a damaged copy is brought into them at load,
// with a warning naming each field changed. Levels and counts stay far enough below the int limit
// that the game's own additions never overflow.
#include <cstddef>
#include <string>
#include <vector>

#include "Game/UserData/VornProgress.h"

namespace Halvex::Vadozu::Pyrel::Database {
class DatabaseMain;
}

namespace Halvex::Vadozu::Pyrel::UserData {

class ProgressLimits {
 public:
  /// Prices pass the largest double long before this level, so no play reaches it.
  static constexpr int MAX_ROOM_LEVEL = 100000;
  /// The highest rank a save may hold; ranks past the rank table reuse its last row.
  static constexpr int MAX_RANK_LEVEL = 10000;
  /// Shards, counters and times-seen counts; each event adds one.
  static constexpr int MAX_COUNT = 1000000000;
  /// A saved document longer than this is not read: a complete game is a few tens of kilobytes.
  static constexpr std::size_t MAX_DOCUMENT_BYTES = 2 * 1024 * 1024;
  /// Warnings written one by one before the rest are counted in one line.
  static constexpr std::size_t MAX_WARNINGS = 20;

  /// What Apply changed.
  struct Changes {
    /// One line per field brought into range, per room vacated and per entry dropped.
    std::vector<std::string> warnings;
    /// Entries were removed (buildings past the table, unknown boosts): the original is worth keeping.
    bool dropped = false;
    bool Any() const { return !warnings.empty(); }
  };

  /// Brings `data` into the ranges of the loaded tables: numbers clamped, rooms of tenants no
  /// table has vacated, buildings past the building table and entries naming no row dropped.
  /// Without tables only the table-free ranges apply.
  static Changes Apply(VornProgress& data, const Database::DatabaseMain* database);
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
