// Cost of the complex once the scene stands: the per-frame step of every room (as the display
// runs it, the camera on the first page, and with every room's widgets refreshed) and the
// economy's once-per-second tick, for a complex of 20 buildings with all 100 rooms unlocked and
// rented.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/PropertyPool.h"
#include "Game/Room/RoomMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornTemplates.h"
#include "Game/Vorn/VornValueGetter.h"
#include "bench/AllocationCounter.h"
#include "bench/LateGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;

// A running game scene over a private data folder, its complex laid out from a late-game save:
// every building built, every room unlocked at level 50 with a tenant for a long stay.
class LateComplex {
 public:
  LateComplex() {
    Engine::Log::SetConsoleEnabled(false);
    if (!late_.Ok()) return;
    Engine::RuntimeOptions options;
    options.clock = &clock_;
    runtime_ = std::make_unique<Engine::Runtime>(options);
    Engine::GameObject& database = Engine::GameObject::Create("Database");
    database.AddComponent<P::Mission::MissionManager>();
    database.AddComponent<P::Database::DatabaseMain>().LoadDatabase();
    Engine::GameObject::Create("Tutorial").AddComponent<P::Tutorial::TutorialMain>();
    Engine::GameObject::Create("Popups").AddComponent<P::UI::Popop::UIPopupMain>();
    Engine::GameObject::Create("Rewards").AddComponent<P::Reward::RewardMain>();
    Engine::GameObject::Create("Room Page").AddComponent<P::UI::Page::UIPageRoomMain>();
    display_ = &Engine::GameObject::Create("Main Canvas").AddComponent<P::UI::UIMain>();
    Engine::GameObject::Create("Properties").AddComponent<P::Room::PropertyPool>();
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>();
    camera.AddComponent<P::Camera::CameraPagination>();
    camera.AddComponent<P::Camera::CameraRaycaster>();
    Engine::GameObject& complex = Engine::GameObject::Create("Vorn");
    main_ = &complex.AddComponent<P::Vorn::VornMain>();
    modifier_ = &complex.AddComponent<P::Vorn::VornModifier>();
    complex.AddComponent<P::Vorn::VornValueGetter>();
    P::Vorn::VornTemplates::ConfigureComplex(*main_);

    Bench::LateGame::FillSave();
    Step();  // the complex's first frame lays it out
    Step();
  }
  ~LateComplex() { runtime_.reset(); }

  bool Ok() const { return late_.Ok() && RoomCount() == Bench::kLateBuildings * 5; }
  void Step() {
    clock_.Advance(1.0 / 60.0);
    runtime_->Step();
  }
  std::size_t RoomCount() const {
    std::size_t count = 0;
    for (const auto& [id, building] : main_->buildings) {
      for (const auto& room : building.rooms) count += room ? 1 : 0;
    }
    return count;
  }
  /// Every room's step with its widgets, seen or not.
  void RoomFrame() {
    for (auto& [id, building] : main_->buildings) {
      for (const auto& room : building.rooms) room->UpdatePerFrame();
    }
  }
  /// The display's step: every room's, widgets for the buildings in view.
  void DisplayFrame() { display_->UpdatePerFrame(); }

  P::Vorn::VornMain* main_ = nullptr;
  P::Vorn::VornModifier* modifier_ = nullptr;
  P::UI::UIMain* display_ = nullptr;

 private:
  Bench::LateGame late_;
  Engine::SteppedClock clock_;
  std::unique_ptr<Engine::Runtime> runtime_;
};

void BM_RoomFrameSteps(benchmark::State& state) {
  LateComplex complex;
  if (!complex.Ok()) return state.SkipWithError("the complex did not stand");
  complex.DisplayFrame();  // the first step settles the widgets' texts
  const long long before = Bench::allocations.load();
  for (auto _ : state) complex.DisplayFrame();
  state.counters["rooms"] = static_cast<double>(complex.RoomCount());
  state.counters["allocs/frame"] =
      static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoomFrameSteps)->Unit(benchmark::kMicrosecond);

// The same rooms with every building's widgets refreshed, as if all were in view.
void BM_RoomFrameStepsAllWidgets(benchmark::State& state) {
  LateComplex complex;
  if (!complex.Ok()) return state.SkipWithError("the complex did not stand");
  complex.RoomFrame();
  for (auto _ : state) complex.RoomFrame();
  state.counters["rooms"] = static_cast<double>(complex.RoomCount());
}
BENCHMARK(BM_RoomFrameStepsAllWidgets)->Unit(benchmark::kMicrosecond);

void BM_EconomyTick(benchmark::State& state) {
  LateComplex complex;
  if (!complex.Ok()) return state.SkipWithError("the complex did not stand");
  complex.modifier_->UpdatePerSecond();
  const long long before = Bench::allocations.load();
  for (auto _ : state) complex.modifier_->UpdatePerSecond();
  std::size_t filled = 0;
  for (const auto& room : complex.main_->unlockedRooms) filled += room && room->progressData()->isFilled ? 1 : 0;
  state.counters["filled"] = static_cast<double>(filled);
  state.counters["allocs/tick"] =
      static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EconomyTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
