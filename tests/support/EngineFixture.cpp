/*
 * Runs one engine per test on a clock and back end that the fixture owns. Boot passes the runtime
 * pointers to both, so runtime_ is destroyed before them. Each frame advances the clock first,
 * then steps the runtime, which therefore sees the new time.
 */
#include "support/EngineFixture.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/Resources.h"

namespace Testing {

EngineFixture::EngineFixture() {
  Engine::Log::SetConsoleEnabled(false);
  Engine::DataFolder::SetOverride(dataFolder_.Path());
  Engine::DeviceBridge::Reset();
  Boot();
}

void EngineFixture::Boot() {
  Engine::RuntimeOptions options;
  options.clock = &clock_;
  options.utcClock = &clock_;
  options.seed = kSeed;
  options.backend = &backend_;
  runtime_ = std::make_unique<Engine::Runtime>(options);
}

void EngineFixture::Restart() {
  runtime_.reset();
  Engine::PlayerPrefs::Close();
  // A new process starts with no finger down and no key held.
  Engine::Input::Reset();
  Boot();
}

void EngineFixture::TearDown() { runtime_.reset(); }

EngineFixture::~EngineFixture() {
  // Already null after a normal TearDown, where this does nothing; it matters when a derived
  // TearDown skips the base one.
  runtime_.reset();
  Engine::PlayerPrefs::Close();
  Engine::DataFolder::SetOverride("");
  Engine::DeviceClock::SetSource(nullptr);
  Engine::Resources::ResetRoots();
  Engine::DeviceBridge::Reset();
}

void EngineFixture::StepFrame(double seconds) {
  clock_.Advance(seconds);
  runtime_->Step();
}

void EngineFixture::StepFrames(int count, double seconds) {
  for (int i = 0; i < count; ++i) StepFrame(seconds);
}

void EngineFixture::StepSeconds(double seconds, double frameSeconds) {
  // The 1e-9 stops rounding noise adding a frame: a quotient of 30.000000000000004 gives 30, while
  // 1.2 still rounds up to 2.
  const auto frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9));
  StepFrames(frames, frameSeconds);
}

}  // namespace Testing
