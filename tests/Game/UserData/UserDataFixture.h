#pragma once
// A scene with the game's database loaded from small tables in a temporary resource root, and a
// tutorial manager so that saves are written.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/Game/Mission/MissionTestTables.h"

namespace UserDataTesting {

inline std::string Rows(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

inline std::string TenantRow(const std::string& id, const std::string& rarity = "Bronze", int unlockedAtRank = 0) {
  return R"({"id":")" + id + R"(","name":"T)" + id + R"(","genderType":"Female","rarityType":")" + rarity +
         R"(","lifetime":30,"effectType":1,"facilityCards":[],"facilityBonus":0,"unlockedAtRank":)" +
         std::to_string(unlockedAtRank) + "}";
}

inline std::string FacilityRow(const std::string& id, const std::string& rarity = "Bronze", int unlockedAtRank = 0) {
  return R"({"id":")" + id + R"(","name":"F)" + id + R"(","rarityType":")" + rarity +
         R"(","effectType":"IncomeBonus","isPercentage":false,"valueMultiplier":1,"unlockedAtRank":)" +
         std::to_string(unlockedAtRank) + "}";
}

inline std::string BuildingRow(const std::string& id, int unlockAtRank = 0) {
  return R"({"id":")" + id + R"(","placeholder":"House )" + id +
         R"(","builtTime":10,"builtPrice":0,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":)" +
         std::to_string(unlockAtRank) + "}";
}

inline std::string RoomRow(int id, int unlockedAtRank) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"unlockPrice":10,"cycleDuration":2,"initialIncome":1,"incomeConst":1,"initialUpgradePrice":5,"upgradePriceConst":1,"upgradeStaffPrices":[],"unlockedAtRank":)" +
         std::to_string(unlockedAtRank) + R"(,"props":[]})";
}

/// Rooms of `buildings` buildings; room n unlocks at rank n / 3, so seven rooms ever unlocked
/// mean rank 2 and row 6 is the first of that rank.
inline std::string RoomRows(int buildings) {
  std::vector<std::string> rows;
  for (int i = 0; i < buildings * 5; ++i) rows.push_back(RoomRow(i, i / 3));
  return Rows(rows);
}

/// Tables valid for the database: `buildings` buildings, tenants "1" and "2", facilities "f1" and
/// "f2", level n needing n + 1 shards, shop rows 10 and 11 (income boosts) and 12 (tap boost).
inline std::map<std::string, std::string> Tables(int buildings = 2) {
  std::vector<std::string> buildingRows;
  for (int i = 0; i < buildings; ++i) buildingRows.push_back(BuildingRow(std::to_string(i)));
  std::vector<std::string> requirements;
  for (int level = 1; level <= 5; ++level) {
    requirements.push_back(R"({"level":)" + std::to_string(level) + R"(,"count":)" + std::to_string(level + 1) + "}");
  }
  return {
      {"Building", Rows(buildingRows)},
      {"Room", RoomRows(buildings)},
      {"Requirement", Rows(requirements)},
      {"Tenant", Rows({TenantRow("1"), TenantRow("2")})},
      {"TenantRarity",
       R"([{"probability":70,"maxLevel":5,"effectMultiplier":0.1},{"probability":25,"maxLevel":5,"effectMultiplier":0.2},{"probability":5,"maxLevel":5,"effectMultiplier":0.5}])"},
      {"Facility", Rows({FacilityRow("f1"), FacilityRow("f2")})},
      {"FacilityRarity",
       R"([{"probability":80,"maxLevel":5},{"probability":15,"maxLevel":5},{"probability":5,"maxLevel":5}])"},
      {"PeriodicReward",
       R"([{"id":1,"displayedText":"Gem","iconId":2,"rewardType":0,"effectType":1,"value":5,"duration":0}])"},
      {"Shop",
       R"([{"id":10,"displayedText":"x2","iconId":4,"rewardType":0,"effectType":2,"value":2,"duration":600,"itemType":1,"price":50},
           {"id":11,"displayedText":"x3","iconId":4,"rewardType":0,"effectType":2,"value":3,"duration":900,"itemType":1,"price":80},
           {"id":12,"displayedText":"Tap","iconId":5,"rewardType":0,"effectType":3,"value":2,"duration":300,"itemType":1,"price":40}])"},
      {"Purchase", "[]"},
      {"Wallpaper", R"([{"id":1,"unlockedAtRank":0},{"id":2,"unlockedAtRank":0},{"id":3,"unlockedAtRank":0}])"},
      {"Staff", R"([{"level":1,"incomeMultiplier":1.5,"unlockedAtRank":0},{"level":2,"incomeMultiplier":2,"unlockedAtRank":0},
                   {"level":3,"incomeMultiplier":2.5,"unlockedAtRank":0},{"level":4,"incomeMultiplier":3,"unlockedAtRank":0},
                   {"level":5,"incomeMultiplier":3.5,"unlockedAtRank":0}])"},
  };
}

/// Mission tables for scenes that need a mission manager but do not test the mission rules.
inline void AddEmptyMissionTables(std::map<std::string, std::string>& tables) {
  MissionTesting::AddMinimalMissionTables(tables);
}

class UserDataFixture : public Testing::EngineFixture {
 protected:
  using Manager = Halvex::Vadozu::Pyrel::UserData::UserDataManager;
  using DatabaseMain = Halvex::Vadozu::Pyrel::Database::DatabaseMain;
  using TutorialMain = Halvex::Vadozu::Pyrel::Tutorial::TutorialMain;

  static constexpr const char* kKey = "_UserData_";

  UserDataFixture() { Engine::Resources::SetRoots({shipped_.Path()}); }

  void Ship(const std::map<std::string, std::string>& tables) {
    std::filesystem::remove_all(shipped_.File("Database"));
    for (const auto& [name, text] : tables) {
      const std::filesystem::path path = shipped_.File("Database/" + name + ".json");
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << text;
    }
  }

  /// A loaded database and a tutorial manager in the scene.
  /// Tables without the mission ones get the smallest mission tables the game accepts.
  DatabaseMain& LoadScene(std::map<std::string, std::string> tables = Tables()) {
    if (!tables.contains("RankMission")) MissionTesting::AddMinimalMissionTables(tables);
    Ship(tables);
    DatabaseMain& database = Engine::GameObject::Create("Database").AddComponent<DatabaseMain>();
    database.LoadDatabase();
    Engine::GameObject::Create("Tutorial").AddComponent<TutorialMain>();
    return database;
  }

  static void Store(const std::string& text) {
    Engine::PlayerPrefs::SetString(kKey, text);
    Engine::PlayerPrefs::Save();
  }
  static std::string Stored() { return Engine::PlayerPrefs::GetString(kKey); }

  /// Where a text that cannot be read is kept, at the fixture clock's start.
  static constexpr const char* kAsideKey = "_UserData_.unreadable-20260101T000000Z";

  Testing::TempFolder shipped_{"shipped"};
};

}  // namespace UserDataTesting
