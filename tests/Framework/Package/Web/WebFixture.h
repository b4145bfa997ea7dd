#pragma once
// The engine fixture for the web queue: frames on the stepped clock with short real sleeps
// between them while real transfers run, and a recorder of what a request reported.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Time.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Web/WebManager.h"
#include "support/EngineFixture.h"

namespace Testing {

/// Everything one request reported, with the game time of its outcome.
struct Outcome {
  int successes = 0;
  int failures = 0;
  std::string text;
  std::vector<std::uint8_t> bytes;
  std::vector<float> progress;
  double at = -1.0;

  bool Over() const { return successes + failures > 0; }

  Halvex::Framework::Web::WebManager::Action Success() {
    return [this] { Succeed(); };
  }
  Halvex::Framework::Web::WebManager::TextAction TextSuccess() {
    return [this](const std::string& reply) {
      text = reply;
      Succeed();
    };
  }
  Halvex::Framework::Web::WebManager::BytesAction BytesSuccess() {
    return [this](const std::vector<std::uint8_t>& reply) {
      bytes = reply;
      Succeed();
    };
  }
  Halvex::Framework::Web::WebManager::Action Failure() {
    return [this] {
      ++failures;
      at = Engine::Time::ScaledTime();
    };
  }
  Halvex::Framework::Web::WebManager::ProgressAction Progress() {
    return [this](float value) { progress.push_back(value); };
  }

 private:
  void Succeed() {
    ++successes;
    at = Engine::Time::ScaledTime();
  }
};

class WebFixture : public EngineFixture {
 protected:
  using Clock = std::chrono::steady_clock;
  using WebManager = Halvex::Framework::Web::WebManager;

  static WebManager& Web() { return Halvex::Framework::Core::QVR::Web(); }
  static double GameTime() { return Engine::Time::ScaledTime(); }

  /// Runs frames of `frameSeconds` with a short real sleep after each until `done()` holds or
  /// `realSeconds` of real time passed; returns `done()`.
  template <class Condition>
  bool RunFramesUntil(Condition done, double frameSeconds = kFrameSeconds, double realSeconds = 10.0) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done() && Clock::now() < deadline) {
      StepFrame(frameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  /// Runs frames until the outcome arrived.
  bool RunUntilOver(const Outcome& outcome, double realSeconds = 10.0) {
    return RunFramesUntil([&] { return outcome.Over(); }, kFrameSeconds, realSeconds);
  }
};

}  // namespace Testing
