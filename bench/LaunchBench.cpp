// Process start to the first interactive frame of the game scene: the game executable is started
// on a fresh data folder with a stepped clock of one game second per frame (so every timed wait of
// the loading screen, the version gate and the sync passes in one frame and costs no wall time),
// and the time runs until it reports its first interactive frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the game until it is interactive; the seconds from the start of the process to the line
// it prints then, or a negative number when it failed. `faults` gets the page faults of the whole
// run (a fault costs microseconds on a virtual machine, so they are shown beside the time).
double LaunchOnce(const std::string& dataDir, long& faults) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 01, 0);

  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("PYREL_DATA_DIR=", 0) != 0) env.emplace_back(*e);
  }
  env.push_back("PYREL_DATA_DIR=" + dataDir);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string exe = PYREL_GAME_EXE;
  std::vector<std::string> args = {exe, "--headless", "--frame-step", "1", "--frames", "100000", "--until-interactive"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return -1;
  }
  // Other lines may come first (the stand-in services say what they do).
  std::string line;
  char c = 0;
  while (read(pipeFds[0], &c, 1) == 1) {
    if (c != '\n') {
      line += c;
      continue;
    }
    if (line.rfind("interactive after", 0) == 0 || line.rfind("not interactive", 0) == 0) break;
    line.clear();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  faults = usage.ru_minflt + usage.ru_majflt;
  if (line.rfind("interactive after", 0) != 0) return -1;
  return seconds;
}

// A new folder under the temporary one, where each launch gets a fresh data folder.
std::optional<std::filesystem::path> TemporaryRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pyrel-launch-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(buffer.data());
}

void BM_LaunchToInteractive(benchmark::State& state) {
  namespace fs = std::filesystem;
  const std::optional<fs::path> made = TemporaryRoot();
  if (!made) return state.SkipWithError("no temporary folder");
  const fs::path root = *made;
  int run = 0;
  long faults = 0;
  for (auto _ : state) {
    // A fresh data folder each time: a new player's first launch.
    long launchFaults = 0;
    const double seconds = LaunchOnce((root / std::to_string(run++)).string(), launchFaults);
    faults += launchFaults;
    if (seconds < 0) {
      state.SkipWithError("the game did not become interactive");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["page_faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
  std::error_code ignored;
  fs::remove_all(root, ignored);
}
BENCHMARK(BM_LaunchToInteractive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor of the launch above: the same executable, so the same libraries loaded and the same
// static set-up, stopped by an option it refuses before it builds anything. The seconds to its
// exit, or a negative number when it did not start.
double FloorOnce(long& faults) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 01, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 01, 0);
  std::string exe = PYREL_GAME_EXE;
  std::string refused = "--refused-option";
  char* argv[] = {exe.data(), refused.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
  faults = usage.ru_minflt + usage.ru_majflt;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LaunchFloor(benchmark::State& state) {
  long faults = 0;
  for (auto _ : state) {
    long runFaults = 0;
    const double seconds = FloorOnce(runFaults);
    if (seconds < 0) {
      state.SkipWithError("the game executable did not start");
      break;
    }
    state.SetIterationTime(seconds);
    faults += runFaults;
  }
  state.counters["page_faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LaunchFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The two above in pairs, a floor run right before each launch, so that whatever else the machine
// does weighs on both alike; medians, so that one slow sync or one busy moment does not decide
// the figure. The iteration time is the launch's; the counters give both medians and their ratio.
void BM_LaunchOverFloorInPairs(benchmark::State& state) {
  namespace fs = std::filesystem;
  const std::optional<fs::path> made = TemporaryRoot();
  if (!made) return state.SkipWithError("no temporary folder");
  const fs::path root = *made;
  std::vector<double> launches;
  std::vector<double> floors;
  int run = 0;
  for (auto _ : state) {
    long faults = 0;
    const double floor = FloorOnce(faults);
    const double launch = LaunchOnce((root / std::to_string(run++)).string(), faults);
    if (floor < 0 || launch < 0) {
      state.SkipWithError("the game did not start or did not become interactive");
      break;
    }
    floors.push_back(floor);
    launches.push_back(launch);
    state.SetIterationTime(launch);
  }
  if (!launches.empty()) {
    const double launch = Median(launches);
    const double floor = Median(floors);
    state.counters["launch_median_ms"] = launch * 1e3;
    state.counters["floor_median_ms"] = floor * 1e3;
    state.counters["ratio"] = launch / floor;
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
}
BENCHMARK(BM_LaunchOverFloorInPairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace

BENCHMARK_MAIN();
