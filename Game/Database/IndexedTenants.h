#pragma once
#include <vector>

#include "Game/Database/TenantDB.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// The tenants sorted for the gacha, and how many of each rarity are unlocked.
struct IndexedTenants {
  /// The tenant table stably sorted by rarity.
  std::vector<TenantDB> orderedList;
  /// Per TenantRarity row: tenants of that rarity unlocked at the saved rank.
  std::vector<int> counters;
};

}  // namespace Halvex::Vadozu::Pyrel::Database
