// Cost of one frame with many active behaviours, once the scene stands.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "bench/AllocationCounter.h"

namespace {

// Both hooks do a single increment, so the measured time is nearly all the frame loop's own cost
// of reaching each behaviour.
class Ticker : public Engine::Behaviour {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
  void LateUpdate() override { ++ticks; }
};

void BM_FrameWithActiveBehaviours(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  // Declared before the runtime, which is given its address, so it is destroyed after it.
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
  // Read after the first step, so creating and starting the objects is not counted.
  const long long before = Bench::allocations.load();
  for (auto _ : state) {
    clock.Advance(1.0 / 60.0);
    runtime.Step();
  }
  const long long allocations = Bench::allocations.load() - before;
  // front() needs at least one ticker, so the registered argument must stay above zero.
  benchmark::DoNotOptimize(tickers.front()->ticks);
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  // One item is one behaviour for one frame, both hooks together: 100 iterations with 10000
  // tickers give 1000000 items.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
