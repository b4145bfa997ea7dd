// Cost of synthesising the game's sounds: every clip the game loads, and the music loops, the
// effects and the voices apart.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Art/GameSounds.h"
#include "Game/Database/DatabaseMain.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::DatabaseMain;

using Halvex::Vadozu::Pyrel::Art::GameSounds;

// An empty folder keeps every path. Otherwise this is a plain prefix test, so callers end the
// folder with a slash; "Audio/BGM" alone would also match a sibling such as "Audio/BGM2/".
std::vector<std::string> PathsUnder(const std::string& folder) {
  std::vector<std::string> out;
  for (const std::string& path : DatabaseMain::AudioPaths()) {
    if (folder.empty() || path.starts_with(folder)) out.push_back(path);
  }
  return out;
}

void MakeAll(benchmark::State& state, const std::string& folder) {
  Engine::Log::SetConsoleEnabled(false);
  // The list is built before the timed loop, so only the making of clips is measured.
  const std::vector<std::string> paths = PathsUnder(folder);
  std::size_t samples = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counters below describe one pass and don't grow with the
    // iteration count.
    samples = 0;
    for (const std::string& path : paths) {
      const auto clip = GameSounds::Make(path);
      benchmark::DoNotOptimize(clip);
      // A null clip adds no samples, yet its path still counts in "clips".
      samples += clip ? clip->sampleData().size() : 0;
    }
  }
  state.counters["clips"] = static_cast<double>(paths.size());
  state.counters["samples"] = static_cast<double>(samples);
  // With four-byte floats, 1,048,576 samples come to 4 MiB.
  state.counters["MiB"] = static_cast<double>(samples * sizeof(float)) / (1024.0 * 1024.0);
}

void BM_MakeEveryClip(benchmark::State& state) { MakeAll(state, ""); }
void BM_MakeMusicLoops(benchmark::State& state) { MakeAll(state, "Audio/BGM/"); }
void BM_MakeEffects(benchmark::State& state) { MakeAll(state, "Audio/SFX/"); }
void BM_MakeVoices(benchmark::State& state) { MakeAll(state, "Audio/Voice/"); }

BENCHMARK(BM_MakeEveryClip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeMusicLoops)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeEffects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeVoices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
