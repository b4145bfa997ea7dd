#pragma once
#include <string>

namespace Halvex::Vadozu::Pyrel::UserData {

/// A collected tenant.
class TenantProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("level", level);
    v("count", count);
    v("stayedAtVorn", stayedAtVorn);
    v("hasNotification", hasNotification);
  }

  std::string id;
  int level = 1;
  /// Shards held toward the next level.
  int count = 1;
  /// The tenant lives in a room now.
  bool stayedAtVorn = false;
  /// Show a badge on the tenant page.
  bool hasNotification = true;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
