#pragma once
// The content rules the game's code relies on, checked once when a table is loaded so that a
// broken row fails the load with its table, row and field instead of misbehaving later. Each
// check throws DatabaseContentException.
#include <cstddef>
#include <string>
#include <vector>

#include "Game/Database/BuildingDB.h"
#include "Game/Database/FacilityDB.h"
#include "Game/Database/PurchaseDB.h"
#include "Game/Database/RequirementDB.h"
#include "Game/Database/RoomDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/Database/TenantDB.h"

namespace Halvex::Vadozu::Pyrel::Database {

class TableRules {
 public:
  /// Rooms each building has; the room table holds exactly this many rows per building.
  static constexpr std::size_t ROOMS_PER_BUILDING = 5;
  /// The shortest income cycle: a shorter one pours out money faster than any display follows.
  static constexpr float MIN_CYCLE_SECONDS = 0.1f;

  /// At least one row, unique ids, no negative build time.
  static void CheckBuildings(const std::vector<BuildingDB>& rows);
  /// ROOMS_PER_BUILDING rows per building and a cycle of MIN_CYCLE_SECONDS or more in every row.
  static void CheckRooms(const std::vector<RoomDB>& rows, std::size_t buildingCount);
  /// A row for every level from 1 to `maxLevel` (at least level 1), row i holding level i + 1.
  static void CheckRequirements(const std::vector<RequirementDB>& rows, int maxLevel);
  /// At least one row (rooms are rented by tenants), unique ids, rarity and gender names that
  /// parse, rows in ascending rarity.
  static void CheckTenants(const std::vector<TenantDB>& rows);
  /// Unique ids, rarity and effect names that parse.
  static void CheckFacilities(const std::vector<FacilityDB>& rows);
  /// One row per RarityType, in that order.
  static void CheckRarityRows(std::size_t rowCount, const std::string& table);
  /// Unique ids, no negative boost duration.
  static void CheckShops(const std::vector<ShopDB>& rows);
  /// Unique ids.
  static void CheckPurchases(const std::vector<PurchaseDB>& rows);
  /// When a pack grants a boost, the shop holds row PurchaseDB::BOOST_SHOP_ID as a doubling of
  /// income: the boost is saved under that row and resumed from it, so without it a paid boost
  /// would be dropped at the next launch, and with another effect it would come back as that.
  static void CheckPackBoosts(const std::vector<ShopDB>& shops, const std::vector<PurchaseDB>& purchases);
};

}  // namespace Halvex::Vadozu::Pyrel::Database
