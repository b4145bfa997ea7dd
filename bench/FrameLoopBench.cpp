// Cost of one frame with many active behaviours, once the scene stands.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

// Counts heap allocations so the benchmark can report how many a frame makes.
namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// This file is the allocator: free() pairs with the malloc() below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Ticker : public Engine::Behaviour {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
  void LateUpdate() override { ++ticks; }
};

void BM_FrameWithActiveBehaviours(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::SteppedClock clock;
  Engine::RuntimeOptions options;
  options.clock = &clock;
  Engine::Runtime runtime(options);
  const auto count = static_cast<int>(state.range(0));
  std::vector<Ticker*> tickers;
  tickers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    tickers.push_back(&Engine::GameObject::Create("ticker").AddComponent<Ticker>());
  }
  clock.Advance(1.0 / 60.0);
  runtime.Step();  // first frame starts everything
  const long long before = g_allocations.load();
  for (auto _ : state) {
    clock.Advance(1.0 / 60.0);
    runtime.Step();
  }
  const long long allocations = g_allocations.load() - before;
  benchmark::DoNotOptimize(tickers.front()->ticks);
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
