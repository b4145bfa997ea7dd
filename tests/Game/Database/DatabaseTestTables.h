/*
 * Composes JSON table texts from strings and supplies a fixture that places them where the
 * engine's resource lookup will find them. The row helpers fill in every field, so a test names
 * only the values it cares about, and Rows joins rows into a table. ShipWith lays a test's changes
 * over BaseTables and writes the result, but loads nothing: the test must call LoadDatabase on the
 * object from AddDatabase afterwards, and again after each new shipment.
 */
#pragma once
// Small, complete and valid game tables for the database tests, written into a temporary
// resource root, plus writers for data-folder overrides and editor assets.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Database/DatabaseManager.h"
#include "Game/Database/DatabaseMain.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/Game/Mission/MissionTestTables.h"

namespace DatabaseTesting {

// Puts a comma before every row but the first, so {a, b} becomes "[a,b]" and an empty list becomes
// "[]".
inline std::string Rows(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

// Values are spliced in without JSON escaping, so a quote or backslash in an argument would break
// the text. The rarity is not checked either, which lets tests pass odd or unknown spellings on
// purpose.
inline std::string TenantRow(const std::string& id, const std::string& name, const std::string& rarity,
                             int unlockedAtRank = 0, const std::string& gender = "Female") {
  return R"({"id":")" + id + R"(","name":")" + name + R"(","genderType":")" + gender + R"(","rarityType":")" + rarity +
         R"(","lifetime":30,"effectType":1,"facilityCards":[],"facilityBonus":0,"unlockedAtRank":)" +
         std::to_string(unlockedAtRank) + "}";
}

// A facility's effectType is written as a name, while a tenant's is written as a number.
inline std::string FacilityRow(const std::string& id, const std::string& name, const std::string& rarity,
                               const std::string& effect = "IncomeBonus", int unlockedAtRank = 0) {
  return R"({"id":")" + id + R"(","name":")" + name + R"(","rarityType":")" + rarity + R"(","effectType":")" + effect +
         R"(","isPercentage":false,"valueMultiplier":1,"unlockedAtRank":)" + std::to_string(unlockedAtRank) + "}";
}

// std::to_string writes a double with six decimals, so 5 becomes 5.000000 and a price below half a
// millionth would turn into zero.
inline std::string BuildingRow(const std::string& id, double builtPrice = 0, int unlockAtRank = 0) {
  return R"({"id":")" + id + R"(","placeholder":"Kos )" + id + R"(","builtTime":10,"builtPrice":)" +
         std::to_string(builtPrice) + R"(,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":)" +
         std::to_string(unlockAtRank) + "}";
}

// The room id is written as a number, unlike the quoted ids of buildings, tenants and facilities.
// The rank is the third argument: RoomRow(1, 2, 3) is room 1 with a cycle of 2 that unlocks at
// rank 3.
inline std::string RoomRow(int id, double cycleDuration = 2, int unlockedAtRank = 0) {
  return R"({"id":)" + std::to_string(id) + R"(,"unlockPrice":10,"cycleDuration":)" + std::to_string(cycleDuration) +
         R"(,"initialIncome":1,"incomeConst":1,"initialUpgradePrice":5,"upgradePriceConst":1,"upgradeStaffPrices":[],"unlockedAtRank":)" +
         std::to_string(unlockedAtRank) + R"(,"props":[]})";
}

/// Rows with ids from `first`, `count` of them.
inline std::vector<std::string> RoomRows(int first, int count) {
  std::vector<std::string> rows;
  // RoomRows(1, 9) gives ids 1 to 9, and a count of 0 gives no rows.
  for (int i = first; i < first + count; ++i) rows.push_back(RoomRow(i));
  return rows;
}

/// Levels 1 to `levels`, level n needing n + 1 shards.
inline std::string RequirementRows(int levels) {
  std::vector<std::string> rows;
  // Levels start at 1, so ten levels end with level 10 needing 11 shards.
  for (int level = 1; level <= levels; ++level) {
    rows.push_back(R"({"level":)" + std::to_string(level) + R"(,"count":)" + std::to_string(level + 1) + "}");
  }
  return Rows(rows);
}

/// Level caps 5, 7 and 10, so the requirement table needs 10 rows.
inline std::map<std::string, std::string> BaseTables() {
  // Room 0 is spelled out because RoomRow cannot set staff prices, props or the fractional
  // constants that the field checks read.
  std::vector<std::string> rooms = {
      R"({"id":0,"unlockPrice":10,"cycleDuration":2.5,"initialIncome":1,"incomeConst":1.07,"initialUpgradePrice":5,"upgradePriceConst":1.15,"upgradeStaffPrices":[100,1000],"unlockedAtRank":0,"props":["1","-1","3"]})"};
  for (const std::string& row : RoomRows(1, 9)) rooms.push_back(row);
  // The keys become file names under Database/. Shops (10, 4, 1) and wallpapers (3, 1) are
  // deliberately out of id order, so that a test can tell table order from sorted order.
  return {
      {"Building",
       R"([{"id":"0","placeholder":"Kos Melati","builtTime":0,"builtPrice":0,"incomeExps":[0,3],"upgradeRoomExps":[1,4],"unlockAtRank":0},
           {"id":"1","placeholder":"Kos Mawar","builtTime":3600,"builtPrice":2.5e6,"incomeExps":[6],"upgradeRoomExps":[7],"unlockAtRank":4}])"},
      {"Room", Rows(rooms)},
      {"Requirement", RequirementRows(10)},
      {"Tenant", R"([{"id":"1","name":"Budi","genderType":"Male","rarityType":"Bronze","lifetime":60,"effectType":0,"facilityCards":["f1"],"facilityBonus":0.1,"unlockedAtRank":0}])"},
      {"TenantRarity",
       R"([{"probability":70,"maxLevel":5,"effectMultiplier":0.1},{"probability":25,"maxLevel":7,"effectMultiplier":0.2},{"probability":5,"maxLevel":10,"effectMultiplier":0.5}])"},
      {"Facility", R"([{"id":"f1","name":"Kipas","rarityType":"Bronze","effectType":"IncomeBonus","isPercentage":true,"valueMultiplier":0.05,"unlockedAtRank":0}])"},
      {"FacilityRarity", R"([{"probability":80,"maxLevel":5},{"probability":15,"maxLevel":5},{"probability":5,"maxLevel":5}])"},
      {"PeriodicReward",
       R"([{"id":1,"displayedText":"{value} Gem","iconId":2,"rewardType":0,"effectType":1,"value":5,"duration":0},
           {"id":2,"displayedText":"x2","iconId":3,"rewardType":1,"effectType":2,"value":2,"duration":300},
           {"id":3,"displayedText":"{dpsXvalue}","iconId":1,"rewardType":0,"effectType":0,"value":60,"duration":0}])"},
      {"Shop",
       R"([{"id":10,"displayedText":"Boost","iconId":4,"rewardType":0,"effectType":3,"value":2,"duration":600,"itemType":1,"price":50},
           {"id":4,"displayedText":"Pack","iconId":5,"rewardType":0,"effectType":4,"value":1,"duration":0,"itemType":0,"price":120},
           {"id":1,"displayedText":"x2","iconId":1,"rewardType":0,"effectType":2,"value":2,"duration":3600,"itemType":0,"price":30}])"},
      {"Purchase",
       R"([{"id":"starterpack1","storeId":"com.example.starter","spawnType":1,"gem":100,"facility":3,"boost":1,"spawnTime":"","spawnDuration":0},
           {"id":"weekly","storeId":"com.example.weekly","spawnType":2,"gem":50,"facility":0,"boost":0,"spawnTime":"day:5","spawnDuration":2}])"},
      {"Wallpaper", R"([{"id":3,"unlockedAtRank":2},{"id":1,"unlockedAtRank":0}])"},
      {"Staff", R"([{"level":1,"incomeMultiplier":1.5,"unlockedAtRank":0},{"level":2,"incomeMultiplier":2.25,"unlockedAtRank":3}])"},
  };
}

/// A fixture whose resources come only from a temporary root, with a database object in the scene.
class DatabaseFixture : public Testing::EngineFixture {
 protected:
  // The temporary folder becomes the only root. It is a member, so it already exists when the
  // constructor body runs.
  DatabaseFixture() { Engine::Resources::SetRoots({shipped_.Path()}); }

  /// Writes `text` as the resource file `relative` ("Database/Tenant.json").
  void WriteResource(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = shipped_.File(relative);
    // Needed on every write, because ShipWith deletes the whole Database folder first.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line ends as given. The temporary stream closes at the end of the
    // statement, so the file is complete before any load.
    std::ofstream(path, std::ios::binary) << text;
  }
  // Writes just the tables it is given and leaves other files alone, so it cannot remove a table
  // by itself.
  void Ship(const std::map<std::string, std::string>& tables) {
    for (const auto& [name, text] : tables) WriteResource("Database/" + name + ".json", text);
  }
  /// The base tables with `changes` applied; a change of text "<none>" removes the table.
  void ShipWith(const std::map<std::string, std::string>& changes) {
    std::filesystem::remove_all(shipped_.File("Database"));
    std::map<std::string, std::string> tables = BaseTables();
    // Added before the changes are applied, so that a change can also replace or remove one of
    // these tables.
    MissionTesting::AddMinimalMissionTables(tables);
    for (const auto& [name, text] : changes) {
      if (text == "<none>") {
        tables.erase(name);
      } else {
        // Replaces the whole table, not single rows. An empty text still produces a file, only an
        // empty one.
        tables[name] = text;
      }
    }
    Ship(tables);
  }
  /// Writes the data-folder override of a table, as a device download would.
  static void Override(const std::string& name, const std::string& text) {
    // Passes the text to the framework's own Save, so where the override is stored is decided
    // there and not by this helper.
    Halvex::Framework::Core::QVR::Database().Save(name, text);
  }

  // Each call creates a new scene object. Being static, it can also be used in the member
  // initialisers of derived fixtures.
  static Halvex::Vadozu::Pyrel::Database::DatabaseMain& AddDatabase(const std::string& name = "Database") {
    return Engine::GameObject::Create(name).AddComponent<Halvex::Vadozu::Pyrel::Database::DatabaseMain>();
  }

  // Must live as long as the resource roots point to it, hence a member and not a local of some
  // helper.
  Testing::TempFolder shipped_{"shipped"};
};

}  // namespace DatabaseTesting
