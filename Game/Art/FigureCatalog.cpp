/*
 * Reads the tenant, staff and facility tables once and answers lookups by id from its own copies.
 * The first call of Instance runs the constructor, which fetches each table through Rows. Nothing
 * changes the lists afterwards, so the row pointers handed out stay valid as long as the catalog
 * lives, and later edits to a table file are not seen.
 */
#include "Game/Art/FigureCatalog.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Database/DatabaseManager.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Game/Database/RarityType.h"
#include "Game/Database/StaffDB.h"
#include "Game/Database/TableEnum.h"
#include "Game/Database/TableRules.h"
#include "Game/Database/TableSource.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

// The override when it reads and passes `check`, else the shipped rows; none when neither does.
// Nothing is logged: the database's own load reports a bad table.
template <class T, class Check>
std::vector<T> Rows(const std::string& name, Check check) {
  try {
    if (Database::TableSource::IsOverridden(name)) {
      // Read here rather than through the table loader, which logs a malformed file.
      std::ifstream file(Framework::Core::QVR::Database().GetPersistentFilePath(name), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      std::optional<std::vector<T>> rows = Framework::Parser::JSONParser::FromJSONArray<T>(text);
      // A file that does not parse gives no rows and drops through to the shipped table; a failed
      // check gets there by its exception.
      if (rows) {
        check(*rows);
        return std::move(*rows);
      }
    }
  } catch (const std::exception&) {
    // Falls back to the shipped table below.
  }
  try {
    return Database::TableSource::LoadShipped<T>(name, check);
  } catch (const std::exception&) {
    // An empty table is a valid result here: lookups then return null instead of failing.
    return {};
  }
}

}  // namespace

const FigureCatalog& FigureCatalog::Instance() {
  static const FigureCatalog catalog;
  return catalog;
}

FigureCatalog::FigureCatalog() {
  tenants_ = Rows<Database::TenantDB>("Tenant", [](const auto& rows) { Database::TableRules::CheckTenants(rows); });
  facilities_ =
      Rows<Database::FacilityDB>("Facility", [](const auto& rows) { Database::TableRules::CheckFacilities(rows); });
  // Staff rows get an empty check and only their levels are kept, in table order.
  for (const Database::StaffDB& row : Rows<Database::StaffDB>("Staff", [](const auto&) {})) {
    staffLevels_.push_back(row.level);
  }
}

// Scans from the front, so the first of two rows with the same id wins. The index may be null when
// the caller wants only the row.
const Database::TenantDB* FigureCatalog::FindTenant(std::string_view id, int* index) const {
  for (std::size_t i = 0; i < tenants_.size(); ++i) {
    if (tenants_[i].id == id) {
      if (index != nullptr) *index = static_cast<int>(i);
      return &tenants_[i];
    }
  }
  if (index != nullptr) *index = -1;
  return nullptr;
}

const Database::FacilityDB* FigureCatalog::FindFacility(std::string_view id) const {
  for (const Database::FacilityDB& row : facilities_) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

int FigureCatalog::RarityIndex(const std::string& rarityType) {
  try {
    // The parser throws on an unknown name, which counts as 0 here.
    return static_cast<int>(Database::ParseTableEnum<Database::RarityType>(rarityType, true));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Art
