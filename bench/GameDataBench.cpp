// Cost of loading every shipped game table and editor asset, and of writing and reading back the
// save document of a late game (every building built, every tenant and facility owned).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UserData/VornProgress.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::DatabaseMain;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::FacilityProgress;
using Halvex::Vadozu::Pyrel::UserData::RoomProgress;
using Halvex::Vadozu::Pyrel::UserData::TenantProgress;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;

// An engine with a private data folder, so no override of a developer's machine is read.
class ScratchEngine {
 public:
  ScratchEngine() {
    Engine::Log::SetConsoleEnabled(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "pyrel-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
    Engine::DataFolder::SetOverride(path_);
    runtime_ = std::make_unique<Engine::Runtime>();
  }
  ~ScratchEngine() {
    runtime_.reset();
    Engine::PlayerPrefs::Close();
    Engine::DataFolder::SetOverride("");
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  bool Ok() const { return !path_.empty(); }

 private:
  std::string path_;
  std::unique_ptr<Engine::Runtime> runtime_;
};

DatabaseMain& AddDatabase() {
  Engine::GameObject& root = Engine::GameObject::Create("Database");
  root.AddComponent<Halvex::Vadozu::Pyrel::Mission::MissionManager>();
  return root.AddComponent<DatabaseMain>();
}

void BM_LoadDatabase(benchmark::State& state) {
  ScratchEngine engine;
  if (!engine.Ok()) return state.SkipWithError("no temporary folder");
  DatabaseMain& database = AddDatabase();
  for (auto _ : state) {
    database.LoadDatabase();
    benchmark::DoNotOptimize(database.tenants().size());
  }
  state.counters["tenants"] = static_cast<double>(database.allTenants().size());
  state.counters["rooms"] = static_cast<double>(database.rooms().size());
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

VornProgress LateGame(const DatabaseMain& database) {
  VornProgress progress;
  progress.money = 1.5e42;
  progress.gem = 12500;
  progress.totalIncome = 9.1e45;
  progress.rank->level = 60;
  for (std::size_t b = 0; b < database.buildings().size(); ++b) {
    BuildingProgress building;
    building.isBuilt = true;
    building.wallpaper = 3;
    for (int slot = 0; slot < 5; ++slot) {
      RoomProgress room;
      room.buildingId = static_cast<int>(b);
      room.isUnlocked = room.hasUnlocked = room.isFilled = true;
      room.level = 250;
      room.staffLevel = 4;
      room.staffReachedLevel = 4;
      room.tenantRestDuration = 1800;
      room.elapsedTime = 1.25f;
      room.properties = std::vector<int>{1, 4, 9, 12};
      building.rooms.push_back(room);
    }
    progress.buildings.push_back(building);
  }
  int roomIndex = 0;
  for (const auto& tenant : database.allTenants()) {
    TenantProgress owned;
    owned.id = tenant.id;
    owned.level = 5;
    owned.count = 3;
    owned.stayedAtVorn = roomIndex < static_cast<int>(progress.buildings.size()) * 5;
    if (owned.stayedAtVorn) progress.buildings[roomIndex / 5].rooms[roomIndex % 5].tenantId = tenant.id;
    ++roomIndex;
    progress.tenants.push_back(owned);
  }
  for (const auto& facility : database.allFacilities()) {
    FacilityProgress owned;
    owned.id = facility.id;
    owned.level = 5;
    progress.facilities.push_back(owned);
  }
  for (int marker = 0; marker < 9; ++marker) progress.tutorial[marker] = true;
  return progress;
}

void BM_SaveDocumentWriteAndRead(benchmark::State& state) {
  ScratchEngine engine;
  if (!engine.Ok()) return state.SkipWithError("no temporary folder");
  DatabaseMain& database = AddDatabase();
  database.LoadDatabase();
  const VornProgress progress = LateGame(database);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = progress.Serialize();
    VornProgress read;
    read.Deserialize(text);
    bytes = text.size();
    benchmark::DoNotOptimize(read.tenants.size());
  }
  state.counters["documentBytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SaveDocumentWriteAndRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
