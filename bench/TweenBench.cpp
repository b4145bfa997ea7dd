// Cost of stepping 1,000 active tweens per frame once the pool stands; they must not allocate.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Package/Tween/ZTweenManager.h"
#include "bench/AllocationCounter.h"

namespace {

using Halvex::Framework::Tween::ZTweenEaseType;
using Halvex::Framework::Tween::ZTweenManager;

void BM_StepActiveTweens(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::SteppedClock clock;
  Engine::RuntimeOptions options;
  options.clock = &clock;
  // Declared after the clock it points to, so it is destroyed first.
  Engine::Runtime runtime(options);
  const auto count = static_cast<int>(state.range(0));
  // The library may call this function several times while it settles the iteration count, and the
  // tween manager is static state, so each call starts with a fresh pool of `count`.
  ZTweenManager::Shutdown();
  ZTweenManager::Initialize(count);
  float sink = 0.0f;
  for (int i = 0; i < count; ++i) {
    Engine::GameObject& node = Engine::GameObject::Create("node");
    // Endless ping-pong over mixed eases, half with an update callback: every step does work.
    auto* tween = ZTweenManager::MoveLocalPosition(&node.transform(), {0, 0, 0}, {1, 2, 3}, 0.5f + 0.001f * i, true);
    // The ease values run from 2 (i = 0) to 34 (i = 32), then start again at 2 for i = 33.
    tween->SetPingPong(true).SetLoopCount(0).SetEaseType(static_cast<ZTweenEaseType>(2 + i % 33));
    if (i % 2 == 0) tween->SetOnUpdateVector3([&sink](Engine::Vector3 v) { sink += v.x; });
  }
  // One frame runs before the baseline is read, so allocations of the first step stay out of the
  // count.
  clock.Advance(1.0 / 60.0);
  runtime.Step();
  const long long before = Bench::allocations.load();
  for (auto _ : state) {
    clock.Advance(1.0 / 60.0);
    runtime.Step();
  }
  // Read before the counters are filled, since inserting into that map allocates too.
  const long long allocations = Bench::allocations.load() - before;
  benchmark::DoNotOptimize(sink);
  state.counters["active_tweens"] = static_cast<double>(ZTweenManager::ActiveCount());
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * count);
  // Must run while `sink` still exists, because the update callbacks hold a reference to it.
  ZTweenManager::Shutdown();
}
BENCHMARK(BM_StepActiveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
