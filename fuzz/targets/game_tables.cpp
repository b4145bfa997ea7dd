// A game table as a device download overrides it: read as rows and held to the content rules.
// Anything wrong must end as the loader's own refusal (which sets the override aside).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Game/Database/BuildingDB.h"
#include "Game/Database/FacilityDB.h"
#include "Game/Database/FacilityRarityDB.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/PurchaseDB.h"
#include "Game/Database/RequirementDB.h"
#include "Game/Database/RoomDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/Database/StaffDB.h"
#include "Game/Database/TableRules.h"
#include "Game/Database/TenantDB.h"
#include "Game/Database/TenantRarityDB.h"
#include "Game/Database/WallpaperDB.h"

namespace {

namespace D = Halvex::Vadozu::Pyrel::Database;

// Parses the text into rows, checks them and, if the check lets them through, writes them back to
// JSON. The two exception types caught here count as a refusal; any other escapes and stops the
// fuzzer as a finding.
template <class Row, class Check>
void Load(const std::string& text, Check&& check) {
  try {
    const auto rows = Halvex::Framework::Parser::JSONParser::FromJSONArray<Row>(text);
    // A result without rows becomes an empty table, so the checks meet that case as well.
    const std::vector<Row> checked = rows ? *rows : std::vector<Row>{};
    check(checked);
    (void)Halvex::Framework::Parser::JSONParser::ToJSON(checked, false);
  } catch (const nlohmann::json::exception&) {
  } catch (const Halvex::Framework::Database::DatabaseException&) {
  }
}

// Stands in as the check for tables that are only parsed and written back.
template <class Row>
void Accept(const std::vector<Row>&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Guards the selector byte and keeps size - 1 from wrapping round.
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Each byte value maps to a table, as 23 % 12 = 11 goes to the default. A new case needs a
  // larger modulus to be reachable, and that changes which table existing corpus inputs select.
  switch (data[0] % 12) {
    case 0: Load<D::BuildingDB>(text, D::TableRules::CheckBuildings); break;
    // The second argument follows the input: 12 rows give 2, and fewer than 5 rows give 0.
    case 1: Load<D::RoomDB>(text, [](const auto& rows) { D::TableRules::CheckRooms(rows, rows.size() / 5); }); break;
    case 2: Load<D::RequirementDB>(text, [](const auto& rows) { D::TableRules::CheckRequirements(rows, 10); }); break;
    case 3: Load<D::TenantDB>(text, D::TableRules::CheckTenants); break;
    case 4: Load<D::FacilityDB>(text, D::TableRules::CheckFacilities); break;
    // This check gets only the row count and a table name, so the cells themselves are exercised
    // by parsing and writing back.
    case 5: Load<D::TenantRarityDB>(text, [](const auto& rows) { D::TableRules::CheckRarityRows(rows.size(), "TenantRarity"); }); break;
    case 6: Load<D::FacilityRarityDB>(text, [](const auto& rows) { D::TableRules::CheckRarityRows(rows.size(), "FacilityRarity"); }); break;
    case 7: Load<D::ShopDB>(text, D::TableRules::CheckShops); break;
    case 8: Load<D::PurchaseDB>(text, D::TableRules::CheckPurchases); break;
    case 9: Load<D::StaffDB>(text, Accept<D::StaffDB>); break;
    case 10: Load<D::WallpaperDB>(text, Accept<D::WallpaperDB>); break;
    default: Load<D::PeriodicRewardDB>(text, Accept<D::PeriodicRewardDB>); break;
  }
  return 0;
}
