/*
 * Turns short row helpers into JSON table texts, writes them as files under a temporary resource
 * folder and loads the database from there, so a test runs on a few known rows. The database must
 * be loaded before the tutorial, complex and popup objects are created, and the constructor keeps
 * that order. A test then fills the static save in `UserDataManager::data`, calls the complex
 * manager or the modifier through the protected pointers, and reads the outcome from the save and
 * from the popup manager's public fields.
 */
#pragma once
// A game scene with small tables: the database, the complex manager and the economy modifier on
// one object, the tutorial manager (saves are written only with it) and the popup manager.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Resources.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/Game/Mission/MissionTestTables.h"

namespace VornTesting {

// Joins the rows with commas but neither quotes nor escapes them, so each one must already be
// valid JSON. An empty list gives "[]".
inline std::string Rows(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

// The strings go in unescaped, so an id or effect must hold no quote or backslash.
// `std::to_string` writes a float with six decimals: 0.1f becomes 0.100000.
inline std::string FacilityRow(const std::string& id, const std::string& effect, float valueMultiplier,
                               int unlockedAtRank = 0) {
  return R"({"id":")" + id + R"(","name":"F)" + id + R"(","rarityType":"Bronze","effectType":")" + effect +
         R"(","isPercentage":true,"valueMultiplier":)" + std::to_string(valueMultiplier) +
         R"(,"unlockedAtRank":)" + std::to_string(unlockedAtRank) + "}";
}

// The card ids are quoted here because `Rows` adds no quotes: f1 and f3 become ["f1","f3"].
inline std::string TenantRow(const std::string& id, const std::vector<std::string>& facilityCards, float facilityBonus) {
  std::vector<std::string> cards;
  for (const std::string& card : facilityCards) cards.push_back("\"" + card + "\"");
  return R"({"id":")" + id + R"(","name":"T)" + id +
         R"(","genderType":"Female","rarityType":"Bronze","lifetime":30,"effectType":0,"facilityCards":)" + Rows(cards) +
         R"(,"facilityBonus":)" + std::to_string(facilityBonus) + R"(,"unlockedAtRank":0})";
}

/// Facilities f1, f2 (IncomeBonus 0.1 and 0.2 per level), f3 (ProgressSpeed 0.5), f4
/// (DoubleTapChance 0.25); tenants t1 (f1, bonus 1), t2 (f1 and f3, bonus 0.5), t3 (f4, bonus 2);
/// four buildings of five rooms.
inline std::map<std::string, std::string> Tables() {
  std::vector<std::string> buildings;
  std::vector<std::string> rooms;
  // Building b unlocks at rank b and the room in place `slot` at rank `slot`. Tests lean on this:
  // at rank level 2, buildings 0 to 2 are reached and 3 is not.
  for (int b = 0; b < 4; ++b) {
    buildings.push_back(R"({"id":")" + std::to_string(b) + R"(","placeholder":"House","builtTime":10,"builtPrice":0,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":)" +
                        std::to_string(b) + "}");
    for (int slot = 0; slot < 5; ++slot) {
      // Room ids run on across the buildings, five to each: slot 4 of building 2 is room 14. They
      // are written as numbers, while the building ids above are strings.
      rooms.push_back(R"({"id":)" + std::to_string(b * 5 + slot) +
                      R"(,"unlockPrice":100,"cycleDuration":2,"initialIncome":1,"incomeConst":1,"initialUpgradePrice":5,"upgradePriceConst":1,"upgradeStaffPrices":[],"unlockedAtRank":)" +
                      std::to_string(slot) + R"(,"props":[]})");
    }
  }
  // Each key is a file name without its extension; the fixture writes it to Database/<key>.json.
  return {
      {"Building", Rows(buildings)},
      {"Room", Rows(rooms)},
      {"Requirement", R"([{"level":1,"count":2},{"level":2,"count":3},{"level":3,"count":4},{"level":4,"count":5},{"level":5,"count":6}])"},
      {"Tenant", Rows({TenantRow("t1", {"f1"}, 1.0f), TenantRow("t2", {"f1", "f3"}, 0.5f), TenantRow("t3", {"f4"}, 2.0f)})},
      {"TenantRarity",
       R"([{"probability":70,"maxLevel":5,"effectMultiplier":0.1},{"probability":25,"maxLevel":5,"effectMultiplier":0.2},{"probability":5,"maxLevel":5,"effectMultiplier":0.5}])"},
      {"Facility", Rows({FacilityRow("f1", "IncomeBonus", 0.1f), FacilityRow("f2", "incomebonus", 0.2f),
                         FacilityRow("f3", "ProgressSpeed", 0.5f), FacilityRow("f4", "DoubleTapChance", 0.25f)})},
      {"FacilityRarity", R"([{"probability":80,"maxLevel":5},{"probability":15,"maxLevel":5},{"probability":5,"maxLevel":5}])"},
      {"PeriodicReward", R"([{"id":1,"displayedText":"Gem","iconId":2,"rewardType":0,"effectType":1,"value":5,"duration":0}])"},
      {"Shop", R"([{"id":10,"displayedText":"x2","iconId":4,"rewardType":0,"effectType":2,"value":2,"duration":600,"itemType":1,"price":50}])"},
      {"Purchase", "[]"},
      {"Wallpaper", R"([{"id":1,"unlockedAtRank":0}])"},
      {"Staff", R"([{"level":1,"incomeMultiplier":1.5,"unlockedAtRank":0}])"},
  };
}

class VornFixture : public Testing::EngineFixture {
 protected:
  using DatabaseMain = Halvex::Vadozu::Pyrel::Database::DatabaseMain;
  using UserDataManager = Halvex::Vadozu::Pyrel::UserData::UserDataManager;
  using VornMain = Halvex::Vadozu::Pyrel::Vorn::VornMain;
  using VornModifier = Halvex::Vadozu::Pyrel::Vorn::VornModifier;
  using UIPopupMain = Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain;

  VornFixture() {
    Engine::Resources::SetRoots({shipped_.Path()});
    std::map<std::string, std::string> tables = Tables();
    // Called before the loop, so that the tables it adds to the map are written along with the
    // others.
    MissionTesting::AddMinimalMissionTables(tables);
    for (const auto& [name, text] : tables) {
      const std::filesystem::path path = shipped_.File("Database/" + name + ".json");
      // An output stream creates no folders, so without this the first table could not be written.
      std::filesystem::create_directories(path.parent_path());
      // The unnamed stream closes at the end of the statement, so each file is complete on disk
      // before `LoadDatabase` reads it.
      std::ofstream(path, std::ios::binary) << text;
    }
    database_ = &Engine::GameObject::Create("Database").AddComponent<DatabaseMain>();
    database_->LoadDatabase();
    Engine::GameObject::Create("Tutorial").AddComponent<Halvex::Vadozu::Pyrel::Tutorial::TutorialMain>();
    Engine::GameObject& complex = Engine::GameObject::Create("Vorn");
    main_ = &complex.AddComponent<VornMain>();
    modifier_ = &complex.AddComponent<VornModifier>();
    popup_ = &Engine::GameObject::Create("Popups").AddComponent<UIPopupMain>();
    // The save is static and outlives a fixture, so it is emptied here, after the components
    // exist; every test starts from a default save whatever the one before it left.
    UserDataManager::data = {};
  }

  // Its initializer runs before the constructor body, which needs the folder from its first line.
  Testing::TempFolder shipped_{"vorn-tables"};
  // Set in the constructor and not owned here: the components belong to their game objects, and
  // the fixture deletes none of them.
  DatabaseMain* database_ = nullptr;
  VornMain* main_ = nullptr;
  VornModifier* modifier_ = nullptr;
  UIPopupMain* popup_ = nullptr;
};

}  // namespace VornTesting
