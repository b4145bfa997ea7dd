#pragma once
// Boots the engine for a test: a stepped clock (frame and device UTC time), a temporary data
// folder, a seeded random source, the headless back end and a quiet, recorded log.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Runtime.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

namespace Testing {

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr std::uint32_t kSeed = 12345;

  EngineFixture();
  ~EngineFixture() override;
  /// Shuts the engine down while the derived fixture's members still exist, so that the
  /// last OnDisable and OnDestroy hooks may use them. Derived TearDowns call it last.
  void TearDown() override;

  /// Advances the clock by `seconds` and runs one frame.
  void StepFrame(double seconds = kFrameSeconds);
  void StepFrames(int count, double seconds = kFrameSeconds);
  /// Runs frames of `frameSeconds` until `seconds` have passed.
  void StepSeconds(double seconds, double frameSeconds = kFrameSeconds);

  Engine::Runtime& runtime() { return *runtime_; }
  /// Ends the engine as a quit does (the quit hooks run, the preferences store closes) and
  /// boots a new one on the same clock, data folder and back end: the player's next launch.
  void Restart();

  Engine::SteppedClock clock_;
  TempFolder dataFolder_;
  Engine::HeadlessBackend backend_;
  LogRecorder log_;

 private:
  void Boot();

  std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Testing
