// Cost of loading every shipped game table and editor asset, and of writing and reading back the
// save document of a late game (every building built, every tenant and facility owned).
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataManager.h"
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

// The floor of the load above: every file it reads (the tables and the editor assets), read
// from disk and parsed by simdjson, each once.
void BM_LoadDatabaseFloor(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path root = Engine::Resources::Roots().front();
  std::vector<fs::path> files;
  for (const char* folder : {"Database", "Data/Building Curve", "Data/Detail Position", "Data/Property",
                             "Data/Tutorial Event", "Wallpaper"}) {
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
  }
  simdjson::dom::parser parser;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const fs::path& file : files) {
      simdjson::padded_string text;
      if (simdjson::padded_string::load(file.string()).get(text) != simdjson::SUCCESS) {
        return state.SkipWithError("a table file cannot be read");
      }
      simdjson::dom::element document;
      if (const auto error = parser.parse(text).get(document); error != simdjson::SUCCESS) {
        const std::string message = file.string() + ": " + simdjson::error_message(error);
        return state.SkipWithError(message.c_str());
      }
      benchmark::DoNotOptimize(document);
      bytes += text.size();
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadDatabaseFloor)->Unit(benchmark::kMillisecond);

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

// Writes `text` to a new file beside `path`, syncs it and renames it over `path`.
bool WriteSyncRename(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const bool ok =
      fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  return ok && rename(temporary.c_str(), path.c_str()) == 0;
}

// The game's save of the late-game progress (the document written into the preferences store,
// durable when the call returns) against its floor: the same bytes written to a new file,
// synced and renamed over the old one. The two alternate within each iteration, so a disk
// shared with other work slows both alike; the time is the save's, the floor a counter. The
// money and gems alternate, so each save changes the stored text as a save in play does.
void BM_LateGameSave(benchmark::State& state) {
  ScratchEngine engine;
  if (!engine.Ok()) return state.SkipWithError("no temporary folder");
  DatabaseMain& database = AddDatabase();
  database.LoadDatabase();
  VornProgress progress = LateGame(database);
  auto& manager = Halvex::Framework::Core::QVR::UserData();
  manager.Init(&progress);
  const std::string floorPath = Engine::DataFolder::Path() + "/floor.json";
  using Clock = std::chrono::steady_clock;
  double saveSeconds = 0;
  double floorSeconds = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    progress.money = next == 0 ? 1.5e42 : 2.5e42;
    progress.gem = next == 0 ? 12500 : 12501;
    const auto start = Clock::now();
    if (!manager.Save(false)) return state.SkipWithError("the save was refused");
    const auto saved = Clock::now();
    const std::string text = progress.Serialize();
    const auto floorStart = Clock::now();
    if (!WriteSyncRename(floorPath, text)) return state.SkipWithError("the file was not written");
    const auto written = Clock::now();
    const double save = std::chrono::duration<double>(saved - start).count();
    saveSeconds += save;
    floorSeconds += std::chrono::duration<double>(written - floorStart).count();
    state.SetIterationTime(save);
    next ^= 1;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["floor_us"] = floorSeconds / iterations * 1e6;
  state.counters["save_over_floor"] = floorSeconds > 0 ? saveSeconds / floorSeconds : 0;
  state.counters["documentBytes"] = static_cast<double>(progress.Serialize().size());
}
BENCHMARK(BM_LateGameSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
