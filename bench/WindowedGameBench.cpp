// The game executable in a real window on a private virtual X display for a minute, on a save
// whose first building is full: all five rooms unlocked, staffed and rented. Counters: frames a
// second once the game takes input, the share of one core the process used (over the whole run,
// once it took input, and on its main thread alone), and its peak resident memory.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/ChildProcess.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using SteadyClock = std::chrono::steady_clock;
using Testing::ChildProcess;
using namespace std::chrono_literals;

constexpr auto kRunTime = 60s;
constexpr int kRooms = P::UserData::UserDataManager::ROOMS_PER_BUILDING;

// True when the progress saved in the current data folder has every room of the first building
// unlocked and rented.
bool FirstBuildingFull() {
  const std::string text =
      Engine::PlayerPrefs::GetString(std::string(Halvex::Framework::UserData::UserDataManager::KEYWORD));
  if (text.empty()) return false;
  const auto saved = Halvex::Framework::Parser::JSONParser::FromJSON<P::UserData::VornProgress>(text);
  if (saved.buildings.empty() || saved.buildings[0].rooms.size() < static_cast<std::size_t>(kRooms)) return false;
  for (const auto& room : saved.buildings[0].rooms) {
    if (!room.isUnlocked || !room.isFilled || room.staffLevel < 1) return false;
  }
  return true;
}

// Writes into `folder` the progress of a player whose first building is full: a new game is
// opened headless there (so the save is one the game made and validated), then the first
// building's rooms are bought, staffed and rented by distinct collected tenants, and every
// lesson is marked learned.
bool PrepareSave(const std::string& folder) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::DataFolder::SetOverride(folder);
  bool ok = false;
  {
    Engine::SteppedClock clock;
    Engine::HeadlessBackend backend;
    Engine::RuntimeOptions options;
    options.clock = &clock;
    options.backend = &backend;
    Engine::Runtime runtime(options);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    for (int i = 0; i < 6000 && !P::Scenes::GameScenes::IsInteractive(); ++i) {
      clock.Advance(1.0 / 60.0);
      runtime.Step();
    }
    P::Database::DatabaseMain* database = P::Shell::PQ::Database();
    auto& data = P::UserData::UserDataManager::data;
    if (P::Scenes::GameScenes::IsInteractive() && database != nullptr && !data.buildings.empty() &&
        database->tenants().size() >= static_cast<std::size_t>(kRooms)) {
      data.money = 1e6;
      for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
        data.tutorial[marker] = true;
      }
      auto& building = data.buildings[0];
      building.isBuilt = true;
      building.isReadyToUnlock = true;
      building.rooms.resize(kRooms);
      auto tenant = database->tenants().begin();
      for (auto& room : building.rooms) {
        room.buildingId = 0;
        room.isUnlocked = true;
        room.hasUnlocked = true;
        room.isReadyToUnlock = true;
        room.level = 10;
        room.staffLevel = 1;
        room.staffReachedLevel = 1;
        room.isFilled = true;
        room.isLeaved = false;
        room.tenantId = tenant->first;
        room.tenantRestDuration = 1'000'000;
        P::UserData::UserDataManager::AddTenant(tenant->second);
        ++tenant;
      }
      ok = Halvex::Framework::Core::QVR::UserData().Save(false);
    }
  }
  ok = ok && FirstBuildingFull();
  Engine::PlayerPrefs::Close();
  Engine::DataFolder::SetOverride("");
  return ok;
}

// The number right after `prefix` in `text`, or -1.
long long NumberAfter(const std::string& text, const std::string& prefix) {
  const std::size_t at = text.find(prefix);
  if (at == std::string::npos) return -1;
  return std::strtoll(text.c_str() + at + prefix.size(), nullptr, 10);
}

// User plus system CPU seconds of a running process, or of its main thread alone.
double CpuSeconds(pid_t pid, bool mainThreadOnly = false) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::ifstream in(mainThreadOnly ? proc + "/task/" + std::to_string(pid) + "/stat" : proc + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double ticks = 0;
  // After the name come state (3rd field) ... utime (14th) and stime (15th).
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A field of /proc/<pid>/status in KiB, or -1.
long long StatusKiB(pid_t pid, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(name + ":", 0) == 0) return std::strtoll(line.c_str() + name.size() + 1, nullptr, 10);
  }
  return -1;
}

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_WindowedFirstBuildingFull(benchmark::State& state) {
  namespace fs = std::filesystem;
  if (access("/usr/bin/Xvfb", X_OK) != 0) return state.SkipWithError("Xvfb is not installed");
  std::string pattern = (fs::temp_directory_path() / "pyrel-window-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return state.SkipWithError("no temporary folder");
  const fs::path root = buffer.data();
  struct Cleanup {
    fs::path path;
    ~Cleanup() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } cleanup{root};
  const std::string data = (root / "data").string();
  if (!PrepareSave(data)) return state.SkipWithError("the full first building could not be saved");

  for (auto _ : state) {
    ChildProcess display;
    if (!display.Start({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
                       Testing::Environment({}, {"SDL_VIDEODRIVER"}), (root / "xvfb.log").string())) {
      return state.SkipWithError("Xvfb did not start");
    }
    const auto number = display.WaitForLine("", SteadyClock::now() + 10s);
    if (!number || number->empty()) return state.SkipWithError("Xvfb told no display number");

    ChildProcess game;
    const auto started = SteadyClock::now();
    if (!game.Start({PYREL_GAME_EXE},
                    Testing::Environment({"DISPLAY=:" + *number, "PYREL_DATA_DIR=" + data}, {"SDL_VIDEODRIVER"}),
                    (root / "game.log").string())) {
      return state.SkipWithError("the game did not start");
    }
    const auto interactiveLine = game.WaitForLine("interactive after", started + 30s);
    if (!interactiveLine) return state.SkipWithError("the game in the window never took input");
    const auto interactiveAt = SteadyClock::now();
    const long long interactiveFrame = NumberAfter(*interactiveLine, "interactive after ");
    const double cpuAtInteractive = CpuSeconds(game.pid());
    const double mainAtInteractive = CpuSeconds(game.pid(), true);

    game.Drain(started + kRunTime);
    const auto stoppedAt = SteadyClock::now();
    const double cpuAtStop = CpuSeconds(game.pid());
    const double mainAtStop = CpuSeconds(game.pid(), true);
    const long long hwm = StatusKiB(game.pid(), "VmHWM");
    game.Signal(SIGTERM);
    rusage usage{};
    const std::optional<int> status = game.Wait(SteadyClock::now() + 20s, &usage);
    if (!status) return state.SkipWithError("the game did not quit");
    const auto endedAt = SteadyClock::now();
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return state.SkipWithError("the game ended with an error");
    const long long frames = NumberAfter(game.output(), "Pyrel stopped after ");
    if (frames < 0 || interactiveFrame < 0) return state.SkipWithError("the game told no frame counts");

    const double steady = Seconds(stoppedAt - interactiveAt);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    state.SetIterationTime(Seconds(endedAt - started));
    state.counters["fps"] = static_cast<double>(frames - interactiveFrame) / steady;
    state.counters["fps_whole_run"] = static_cast<double>(frames) / Seconds(endedAt - started);
    state.counters["interactive_s"] = Seconds(interactiveAt - started);
    state.counters["cpu_core_share"] = cpu / Seconds(endedAt - started);
    state.counters["cpu_core_share_interactive"] = (cpuAtStop - cpuAtInteractive) / steady;
    // A display driver that draws in software does so on threads of its own; the main thread
    // alone is the game, its draw lists and their submission.
    state.counters["cpu_core_share_main_thread"] = (mainAtStop - mainAtInteractive) / steady;
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["VmHWM_MiB"] = static_cast<double>(hwm) / 1024.0;
  }

  Engine::DataFolder::SetOverride(data);
  const bool stillFull = FirstBuildingFull();
  Engine::PlayerPrefs::Close();
  Engine::DataFolder::SetOverride("");
  if (!stillFull) state.SkipWithError("the game did not keep the full first building");
}
BENCHMARK(BM_WindowedFirstBuildingFull)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// The floor of the window above: a bare SDL program that clears and presents a window of the
// same size and flags 60 times a second, on the same kind of virtual display, as long.
void BM_WindowFloor(benchmark::State& state) {
  namespace fs = std::filesystem;
  if (access("/usr/bin/Xvfb", X_OK) != 0) return state.SkipWithError("Xvfb is not installed");
  std::string pattern = (fs::temp_directory_path() / "pyrel-floor-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return state.SkipWithError("no temporary folder");
  const fs::path root = buffer.data();
  for (auto _ : state) {
    ChildProcess display;
    if (!display.Start({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
                       Testing::Environment({}, {"SDL_VIDEODRIVER"}), (root / "xvfb.log").string())) {
      return state.SkipWithError("Xvfb did not start");
    }
    const auto number = display.WaitForLine("", SteadyClock::now() + 10s);
    if (!number || number->empty()) return state.SkipWithError("Xvfb told no display number");
    ChildProcess floor;
    const auto started = SteadyClock::now();
    if (!floor.Start({PYREL_WINDOW_FLOOR_EXE}, Testing::Environment({"DISPLAY=:" + *number}, {"SDL_VIDEODRIVER"}),
                     (root / "floor.log").string())) {
      return state.SkipWithError("the floor program did not start");
    }
    if (!floor.WaitForLine("floor renderer", started + 30s)) return state.SkipWithError("the floor opened no window");
    const auto shownAt = SteadyClock::now();
    const double cpuAtShown = CpuSeconds(floor.pid());
    floor.Drain(started + kRunTime);
    const auto stoppedAt = SteadyClock::now();
    const double cpuAtStop = CpuSeconds(floor.pid());
    const long long hwm = StatusKiB(floor.pid(), "VmHWM");
    floor.Signal(SIGTERM);
    rusage usage{};
    if (!floor.Wait(SteadyClock::now() + 20s, &usage)) return state.SkipWithError("the floor did not quit");
    const long long frames = NumberAfter(floor.output(), "floor stopped after ");
    state.SetIterationTime(Seconds(stoppedAt - started));
    state.counters["fps"] = static_cast<double>(frames) / Seconds(stoppedAt - started);
    state.counters["cpu_core_share_interactive"] = (cpuAtStop - cpuAtShown) / Seconds(stoppedAt - shownAt);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["VmHWM_MiB"] = static_cast<double>(hwm) / 1024.0;
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
}
BENCHMARK(BM_WindowFloor)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
