// A whole frame of the game scene as the player sees it on a late-game complex: the time driver,
// the header, every room's step, the economy tick once a second, the periodic save, the figures
// and the sky; and the game scene's construction up to its first interactive frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "bench/AllocationCounter.h"
#include "bench/LateGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;

// The game scene opened on the late-game save, as the loading scene leaves it: tables, audio and
// progress loaded, every lesson learned.
class LateGameScene {
 public:
  LateGameScene() {
    Engine::Log::SetConsoleEnabled(false);
    if (!late_.Ok()) return;
    Engine::RuntimeOptions options;
    options.clock = &clock_;
    options.backend = &backend_;
    runtime_ = std::make_unique<Engine::Runtime>(options);
    P::Scenes::GameScenes::RegisterAll();
    auto& database = Engine::GameObject::Create("Database").AddComponent<P::Database::DatabaseMain>();
    database.LoadDatabase();
    database.LoadAudio();
    Bench::LateGame::FillSave();
    auto& data = P::UserData::UserDataManager::data;
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      data.tutorial[marker] = true;
    }
    P::Database::DatabaseMain::isLoaded = true;
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    for (int i = 0; i < 600 && !P::Scenes::GameScenes::IsInteractive(); ++i) Step();
  }
  ~LateGameScene() { runtime_.reset(); }

  bool Ok() const { return late_.Ok() && P::Scenes::GameScenes::IsInteractive(); }
  void Step() {
    clock_.Advance(1.0 / 60.0);
    runtime_->Step();
  }
  /// Every behaviour of the running scenes, active or not.
  static int Behaviours() {
    return static_cast<int>(Engine::Runtime::Current().FindObjectsOfType<Engine::Behaviour>(true).size());
  }
  int Buildings() const {
    const P::Vorn::VornMain* main = P::Shell::PQ::Vorn::Main();
    return main != nullptr ? static_cast<int>(main->buildings.size()) : 0;
  }

 private:
  Bench::LateGame late_;
  Engine::SteppedClock clock_;
  Engine::HeadlessBackend backend_;
  std::unique_ptr<Engine::Runtime> runtime_;
};

void BM_GameFrame(benchmark::State& state) {
  LateGameScene scene;
  if (!scene.Ok()) return state.SkipWithError("the game scene did not become interactive");
  for (int i = 0; i < 120; ++i) scene.Step();  // effects pooled, texts settled
  const long long before = Bench::allocations.load();
  for (auto _ : state) scene.Step();
  state.counters["buildings"] = scene.Buildings();
  state.counters["behaviours"] = LateGameScene::Behaviours();
  state.counters["allocs/frame"] =
      static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

// A behaviour whose frame hooks do nothing, kept out of line so each call is made.
class Idle : public Engine::Behaviour {
 protected:
  [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
  [[gnu::noinline]] void LateUpdate() override { benchmark::ClobberMemory(); }
};

// The floor of the frame above: as many behaviours as the late-game scene holds, each with an
// Update and a LateUpdate that do nothing, one object each, stepped by the same frame loop.
void BM_GameFrameFloor(benchmark::State& state) {
  int count = 0;
  {
    LateGameScene scene;
    if (!scene.Ok()) return state.SkipWithError("the game scene did not become interactive");
    count = LateGameScene::Behaviours();
  }
  Engine::Log::SetConsoleEnabled(false);
  Engine::SteppedClock clock;
  Engine::RuntimeOptions options;
  options.clock = &clock;
  Engine::Runtime runtime(options);
  for (int i = 0; i < count; ++i) Engine::GameObject::Create("idle").AddComponent<Idle>();
  for (int i = 0; i < 2; ++i) {
    clock.Advance(1.0 / 60.0);
    runtime.Step();
  }
  for (auto _ : state) {
    clock.Advance(1.0 / 60.0);
    runtime.Step();
  }
  state.counters["behaviours"] = count;
}
BENCHMARK(BM_GameFrameFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
