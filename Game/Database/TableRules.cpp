/*
 * Holds table rows to the rules the game depends on and throws at the first breach, naming the
 * table and, where they apply, the row and field. The file-local templates carry the rules that
 * several tables share and take a member pointer to pick the column; the public checks combine
 * them with loops of their own. Rows are read but not changed, and no state is kept between calls.
 * Two checks span tables: CheckRooms needs the number of buildings, and CheckPackBoosts needs the
 * shop and purchase rows together, so both tables must be loaded before it runs.
 */
#include "Game/Database/TableRules.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "Game/Database/DatabaseContentException.h"
#include "Game/Database/FacilityEffectType.h"
#include "Game/Database/RarityType.h"
#include "Game/Database/TableEnum.h"
#include "Game/Database/TenantGenderType.h"

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

// Taken from the name list, so a new rarity changes the row count CheckRarityRows demands; the
// names in that check's message are written out by hand and must be extended with it.
constexpr std::size_t kRarityCount = EnumMemberNames(RarityType{}).size();

// Row numbers in the messages count from 0.
int RowIndex(std::size_t index) { return static_cast<int>(index); }

// Field is a separate template parameter because a pointer to an inherited member, such as
// &ShopDB::id, has the base class in its type. The error is reported under the field "id"
// whichever member is passed.
template <class Row, class Field>
void CheckUnique(const std::vector<Row>& rows, const std::string& table, Field field) {
  using Key = std::decay_t<decltype(rows.front().*field)>;
  std::unordered_map<Key, std::size_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Key& key = rows[i].*field;
    // emplace leaves an existing entry alone, so on a duplicate `found` still holds the first row
    // with that key. Ids 4, 7, 4 fail at row 2, naming row 0.
    const auto [found, inserted] = seen.emplace(key, i);
    if (inserted) continue;
    std::string shown;
    if constexpr (std::is_same_v<Key, std::string>) {
      shown = "\"" + key + "\"";
    } else {
      shown = std::to_string(key);
    }
    throw DatabaseContentException::ForRow(table, RowIndex(i), "id",
                                           "the id " + shown + " is already used by row " +
                                               std::to_string(found->second));
  }
}

// The error carries no row number, since an empty table has no row to point at.
template <class Row>
void CheckNotEmpty(const std::vector<Row>& rows, const std::string& table, const std::string& why) {
  if (rows.empty()) throw DatabaseContentException::ForRow(table, std::nullopt, "", "has no rows; " + why);
}

template <class Row, class Field>
void CheckNotNegative(const std::vector<Row>& rows, const std::string& table, const std::string& name, Field field) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Written so that NaN fails too.
    if (!(rows[i].*field >= 0)) {
      throw DatabaseContentException::ForRow(table, RowIndex(i), name,
                                             "must not be negative, is " + std::to_string(rows[i].*field));
    }
  }
}

// Matching ignores case, so "gold" passes as Gold. An unknown name becomes a content error that
// adds the table, row and field and lists the accepted names, which the parser's own exception
// lacks.
template <class T>
T ParseName(const std::string& name, const std::string& table, std::size_t row, const std::string& field) {
  try {
    return ParseTableEnum<T>(name, true);
  } catch (const TableEnumException&) {
    std::string members;
    for (std::string_view member : EnumMemberNames(T{})) members += (members.empty() ? "" : ", ") + std::string(member);
    throw DatabaseContentException::ForRow(table, RowIndex(row), field,
                                           "\"" + name + "\" is none of " + members);
  }
}

}  // namespace

void TableRules::CheckBuildings(const std::vector<BuildingDB>& rows) {
  CheckNotEmpty(rows, "Building", "the game is played in its buildings");
  CheckUnique(rows, "Building", &BuildingDB::id);
  CheckNotNegative(rows, "Building", "builtTime", &BuildingDB::builtTime);
}

// The count is checked before the cycles. Two buildings need 10 rows: with 8 the error points at
// row 8, with 12 at row 10. No buildings means the table must be empty.
void TableRules::CheckRooms(const std::vector<RoomDB>& rows, std::size_t buildingCount) {
  const std::size_t expected = buildingCount * ROOMS_PER_BUILDING;
  if (rows.size() != expected) {
    // The first row that is missing, or the first one too many.
    const std::size_t row = rows.size() < expected ? rows.size() : expected;
    throw DatabaseContentException::ForRow(
        "Room", RowIndex(row), "",
        std::to_string(rows.size()) + " rows for " + std::to_string(buildingCount) + " buildings; each building has " +
            std::to_string(ROOMS_PER_BUILDING) + " rooms, so the table needs " + std::to_string(expected));
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Written so that NaN fails too.
    if (!(rows[i].cycleDuration >= MIN_CYCLE_SECONDS)) {
      throw DatabaseContentException::ForRow("Room", RowIndex(i), "cycleDuration",
                                             "must be at least " + std::to_string(MIN_CYCLE_SECONDS) + " seconds, is " +
                                                 std::to_string(rows[i].cycleDuration));
    }
  }
}

void TableRules::CheckRequirements(const std::vector<RequirementDB>& rows, int maxLevel) {
  // Every card starts at level 1, so that row is needed even when no rarity levels up.
  const std::size_t needed = static_cast<std::size_t>(maxLevel < 1 ? 1 : maxLevel);
  // Rows past the needed levels are not looked at, so a longer table passes. With maxLevel 3 and
  // rows of levels 1 and 3, row 1 fails because level 2 belongs there.
  for (std::size_t i = 0; i < needed; ++i) {
    const int level = RowIndex(i) + 1;
    // Must precede the level test, which would otherwise read past the end of a short table.
    if (i >= rows.size()) {
      throw DatabaseContentException::ForRow("Requirement", RowIndex(i), "level",
                                             "no row for level " + std::to_string(level) +
                                                 "; cards reach level " + std::to_string(needed));
    }
    if (rows[i].level != level) {
      throw DatabaseContentException::ForRow("Requirement", RowIndex(i), "level",
                                             "is " + std::to_string(rows[i].level) + ", the row of level " +
                                                 std::to_string(level) + " belongs here");
    }
  }
}

void TableRules::CheckTenants(const std::vector<TenantDB>& rows) {
  CheckNotEmpty(rows, "Tenant", "without tenants no room can be rented");
  CheckUnique(rows, "Tenant", &TenantDB::id);
  // Bronze is the lowest rarity, so the first row passes whatever its rarity is.
  RarityType previous = RarityType::Bronze;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RarityType rarity = ParseName<RarityType>(rows[i].rarityType, "Tenant", i, "rarityType");
    // The parsed value is dropped; the call is made for the exception it throws on an unknown
    // name.
    ParseName<TenantGenderType>(rows[i].genderType, "Tenant", i, "genderType");
    // The rarity groups of the gacha are runs of the table, so the table must be sorted.
    if (rarity < previous) {
      throw DatabaseContentException::ForRow("Tenant", RowIndex(i), "rarityType",
                                             "\"" + rows[i].rarityType + "\" after a " +
                                                 std::string(TableEnumName(previous)) +
                                                 " tenant; tenants are listed in ascending rarity");
    }
    previous = rarity;
  }
}

// An empty facility table is accepted, unlike an empty tenant or building table.
void TableRules::CheckFacilities(const std::vector<FacilityDB>& rows) {
  CheckUnique(rows, "Facility", &FacilityDB::id);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ParseName<RarityType>(rows[i].rarityType, "Facility", i, "rarityType");
    ParseName<FacilityEffectType>(rows[i].effectType, "Facility", i, "effectType");
  }
}

void TableRules::CheckRarityRows(std::size_t rowCount, const std::string& table) {
  if (rowCount == kRarityCount) return;
  // Index of the first missing row or of the first surplus one. Two rows give 2, reported as the
  // missing Gold row; four rows give 3.
  const std::size_t row = rowCount < kRarityCount ? rowCount : kRarityCount;
  const std::string problem =
      rowCount < kRarityCount ? "the row of " + std::string(TableEnumName(static_cast<RarityType>(row))) + " is missing"
                              : "one row too many";
  throw DatabaseContentException::ForRow(table, RowIndex(row), "",
                                         problem + "; the table holds one row per rarity (Bronze, Silver, Gold)");
}

void TableRules::CheckShops(const std::vector<ShopDB>& rows) {
  CheckUnique(rows, "Shop", &ShopDB::id);
  CheckNotNegative(rows, "Shop", "duration", &ShopDB::duration);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Money, gems and boosts of the shop are timed: without a duration the purchase would take
    // the gems and grant nothing.
    const ShopDB& row = rows[i];
    // Relies on the numeric order of RewardType: values 0 to 3 are the timed effects, while
    // FacilityPack and later ones pass with a duration of 0. A new timed type must be numbered
    // within that range or be tested here too.
    if (row.effectType <= RewardType::TapSpeedMultiplier && !(row.duration > 0)) {
      throw DatabaseContentException::ForRow("Shop", RowIndex(i), "duration",
                                             "a row of reward type " + std::to_string(static_cast<int>(row.effectType)) +
                                                 " sells a timed effect and needs a duration above 0");
    }
  }
}

void TableRules::CheckPurchases(const std::vector<PurchaseDB>& rows) { CheckUnique(rows, "Purchase", &PurchaseDB::id); }

void TableRules::CheckPackBoosts(const std::vector<ShopDB>& shops, const std::vector<PurchaseDB>& purchases) {
  // One pack with a boost is enough to require the shop row; the first one found is named in the
  // messages. Without such a pack the shop table is not examined.
  const auto pack = std::find_if(purchases.begin(), purchases.end(), [](const PurchaseDB& p) { return p.boost > 0; });
  if (pack == purchases.end()) return;
  const std::string id = std::to_string(PurchaseDB::BOOST_SHOP_ID);
  const std::string user = "the boost of pack \"" + pack->id + "\" (row " +
                           std::to_string(pack - purchases.begin()) + " of \"Purchase\")";
  // CheckShops refuses repeated ids, so in a table it accepted the first match is the sole one.
  const auto row = std::find_if(shops.begin(), shops.end(), [](const ShopDB& s) { return s.id == PurchaseDB::BOOST_SHOP_ID; });
  if (row == shops.end()) {
    throw DatabaseContentException::ForRow("Shop", std::nullopt, "id",
                                           "has no row of id " + id + ", which " + user + " is saved as");
  }
  const int index = RowIndex(static_cast<std::size_t>(row - shops.begin()));
  if (row->effectType != RewardType::IncomeMultiplier) {
    throw DatabaseContentException::ForRow("Shop", index, "effectType",
                                           "the row of id " + id + " carries " + user + " and must be of reward type " +
                                               std::to_string(static_cast<int>(RewardType::IncomeMultiplier)) +
                                               " (income), is " + std::to_string(static_cast<int>(row->effectType)));
  }
  // An exact comparison is fine here because 2 has an exact double representation.
  if (row->value != 2) {
    throw DatabaseContentException::ForRow("Shop", index, "value",
                                           "the row of id " + id + " carries " + user + ", which doubles income, so its value must be 2, is " +
                                               std::to_string(row->value));
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Database
