// Cost of a durable preferences write of a 64 KiB value, and of reading it back.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace {

// A private data folder for one benchmark, removed with the store afterwards.
class ScratchDataFolder {
 public:
  ScratchDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pyrel-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
    Engine::DataFolder::SetOverride(path_);
  }
  ~ScratchDataFolder() {
    Engine::PlayerPrefs::Close();
    Engine::DataFolder::SetOverride("");
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  bool Ok() const { return !path_.empty(); }

 private:
  std::string path_;
};

std::string Value64KiB(int seed) {
  std::string text(64 * 1024, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char>('a' + (i * 13 + static_cast<std::size_t>(seed)) % 26);
  }
  return text;
}

void BM_SetString64KiB(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  ScratchDataFolder folder;
  if (!folder.Ok()) return state.SkipWithError("no temporary folder");
  // SQLite skips pages whose bytes do not change, so two wholly different values alternate:
  // every write reaches the disk in full.
  const std::string values[2] = {Value64KiB(0), Value64KiB(1)};
  std::size_t next = 0;
  for (auto _ : state) {
    Engine::PlayerPrefs::SetString("_UserData_", values[next]);
    next ^= 1;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(values[0].size()));
}
BENCHMARK(BM_SetString64KiB)->Unit(benchmark::kMicrosecond);

void BM_GetString64KiB(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  ScratchDataFolder folder;
  if (!folder.Ok()) return state.SkipWithError("no temporary folder");
  const std::string value = Value64KiB(0);
  Engine::PlayerPrefs::SetString("_UserData_", value);
  for (auto _ : state) {
    std::string read = Engine::PlayerPrefs::GetString("_UserData_");
    benchmark::DoNotOptimize(read.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(value.size()));
}
BENCHMARK(BM_GetString64KiB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
