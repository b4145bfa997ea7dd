#pragma once

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Requirement".
struct RequirementDB {
  int level = 0;
  /// Shards a tenant or facility of this level needs for the next level.
  int count = 0;

  template <class V>
  void Reflect(V& v) {
    v("level", level);
    v("count", count);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
