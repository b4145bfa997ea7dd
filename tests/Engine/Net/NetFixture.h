#pragma once
// The engine fixture for tests that wait on real transfers: frames run on the stepped clock,
// with short real sleeps between them, under a real-time deadline.
#include <chrono>
#include <thread>

#include "Engine/Net/WebClient.h"
#include "Engine/Net/WebRequest.h"
#include "support/EngineFixture.h"

namespace Testing {

class NetFixture : public EngineFixture {
 protected:
  using Clock = std::chrono::steady_clock;

  /// Runs frames until `done()` holds or `seconds` of real time passed; returns `done()`.
  template <class Condition>
  bool RunFramesUntil(Condition done, double seconds = 5.0) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && Clock::now() < deadline) {
      StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  bool RunUntilDone(const Engine::WebRequest& request, double seconds = 5.0) {
    return RunFramesUntil([&] { return request.isDone(); }, seconds);
  }

  /// Waits in real time, running no frame, until the worker has queued every outcome.
  static bool WaitForWorker(double seconds = 5.0) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Engine::WebClient::RunningTransfers() != 0 && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Engine::WebClient::RunningTransfers() == 0;
  }
};

}  // namespace Testing
