/*
 * Scales a tenant's effect by its rarity row and by the player's level in that tenant, falling
 * back to a neutral factor of 1 when the tables give no row.
 */
#include "Game/Database/TenantDB.h"

#include <algorithm>
#include <cstddef>

#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Database {

float TenantDB::effectValue() const {
  const DatabaseMain* database = Shell::PQ::Database();
  if (database == nullptr) return 1.0f;
  const auto& rarities = database->tenantRarities();
  const auto rarity = static_cast<std::size_t>(rarityEnum());
  if (rarity >= rarities.size()) return 1.0f;

  float multiplier = rarities[rarity].effectMultiplier;
  const auto& owned = UserData::UserDataManager::data.tenants;
  const auto tenant = std::find_if(owned.begin(), owned.end(), [this](const auto& t) { return t.id == id; });
  // Multiplier 0.2 at level 3 gives 1 + 0.6 = 1.6; an unowned tenant gets 1.2.
  if (tenant != owned.end()) multiplier *= static_cast<float>(tenant->level);
  return 1.0f + multiplier;
}

}  // namespace Halvex::Vadozu::Pyrel::Database
