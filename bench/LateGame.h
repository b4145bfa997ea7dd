#pragma once
// A late-game complex for the benchmarks: the shipped building and room tables extended to 20
// buildings in a resource root searched first, a private data folder, and a save with every
// building built and every room unlocked at level 50, staffed and rented for a long stay.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/Resources.h"
#include "Game/UserData/UserDataManager.h"

namespace Bench {

inline constexpr int kLateBuildings = 20;

class LateGame {
 public:
  LateGame() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "pyrel-late-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) return;
    path_ = buffer.data();
    Engine::DataFolder::SetOverride((path_ / "data").string());
    WriteExtendedTables(path_ / "resources");
    std::vector<std::string> roots = {(path_ / "resources").string()};
    for (const std::string& root : Engine::Resources::Roots()) roots.push_back(root);
    Engine::Resources::SetRoots(roots);
  }
  ~LateGame() {
    Engine::PlayerPrefs::Close();
    Engine::DataFolder::SetOverride("");
    Engine::Resources::ResetRoots();
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  LateGame(const LateGame&) = delete;
  LateGame& operator=(const LateGame&) = delete;

  bool Ok() const { return !path_.empty(); }

  /// Replaces the live progress with the late-game save.
  static void FillSave() {
    auto& data = Halvex::Vadozu::Pyrel::UserData::UserDataManager::data;
    data = {};
    data.money = 1e30;
    data.buildings.assign(kLateBuildings, {});
    for (auto& building : data.buildings) {
      building.isBuilt = true;
      building.isReadyToUnlock = true;
      building.rooms.assign(5, {});
      for (auto& room : building.rooms) {
        room.isUnlocked = true;
        room.hasUnlocked = true;
        room.isReadyToUnlock = true;
        room.level = 50;
        room.staffLevel = 1;  // staff collects each full bar, so the bars keep cycling
        room.isFilled = true;
        room.tenantId = "1";
        room.tenantRestDuration = 1'000'000;
      }
    }
  }

 private:
  using Json = nlohmann::ordered_json;

  static Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
  }

  // The last shipped building's rows repeated under new ids.
  static void WriteExtendedTables(const std::filesystem::path& root) {
    const std::filesystem::path shipped = std::filesystem::path(Engine::Resources::Roots().front()) / "Database";
    Json buildings = ReadJson(shipped / "Building.json");
    Json rooms = ReadJson(shipped / "Room.json");
    const Json lastBuilding = buildings.back();
    const std::size_t shippedRooms = rooms.size();
    for (int b = static_cast<int>(buildings.size()); b < kLateBuildings; ++b) {
      Json row = lastBuilding;
      row["id"] = std::to_string(b);
      buildings.push_back(row);
      for (int slot = 0; slot < 5; ++slot) {
        Json room = rooms[shippedRooms - 5 + static_cast<std::size_t>(slot)];
        room["id"] = b * 5 + slot;
        rooms.push_back(room);
      }
    }
    std::filesystem::create_directories(root / "Database");
    std::ofstream(root / "Database" / "Building.json", std::ios::binary) << buildings.dump();
    std::ofstream(root / "Database" / "Room.json", std::ios::binary) << rooms.dump();
  }

  std::filesystem::path path_;
};

}  // namespace Bench
