/*
 * Tests when scheduled callbacks run, counted in engine frames. The tests hand work to
 * GeneralCoroutine, step the engine by hand and look at what has run. CoroutineHelper is the
 * object that hosts the routines, so its survival across scene loads and its destruction decide
 * whether pending callbacks still arrive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Core/CoroutineHelper.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::CoroutineHelper;
using Halvex::Framework::Core::GeneralCoroutine;

class TaskHost : public Testing::EngineFixture {
 protected:
  // Frame in which the callback ran, if it ran.
  std::optional<std::int64_t> calledAt;
  // Stores the frame number and not just a flag, so tests can tell "next frame" from "some later
  // frame". The callback holds this, so it must not run after the fixture is gone.
  std::function<void()> Mark() {
    return [this] { calledAt = Engine::Time::FrameCount(); };
  }
};

TEST_F(TaskHost, CallbacksNeverRunInTheFrameOfTheCall) {
  struct Case {
    const char* name;
    std::function<void(std::function<void()>)> schedule;
  };
  const std::vector<Case> cases = {
      {"CallNextFrame", [](auto cb) { GeneralCoroutine::CallNextFrame(cb); }},
      {"AsyncProcess empty", [](auto cb) { GeneralCoroutine::AsyncProcess({}, cb); }},
      {"WaitUntilReady already true", [](auto cb) { GeneralCoroutine::WaitUntilReady([] { return true; }, cb); }},
  };
  for (const auto& c : cases) {
    // Without the reset, the frame stored by the previous row would fail the check made right
    // after scheduling.
    calledAt.reset();
    StepFrame();
    const std::int64_t frame = Engine::Time::FrameCount();
    c.schedule(Mark());
    EXPECT_FALSE(calledAt) << c.name;
    StepFrame();
    EXPECT_EQ(calledAt, frame + 1) << c.name;
  }
}

// The count adds up as 1 test in the call, 3 in the stepped frames and 1 in the frame that sees
// true. It stays at 5 because the following frame runs the callback without asking again.
TEST_F(TaskHost, WaitUntilReadyCallsBackOneFrameAfterThePredicateIsSeenTrue) {
  bool ready = false;
  int checks = 0;
  GeneralCoroutine::WaitUntilReady(
      [&] {
        ++checks;
        return ready;
      },
      Mark());
  EXPECT_EQ(checks, 1) << "tested once during the call";
  StepFrames(3);
  EXPECT_EQ(checks, 4) << "then once a frame";
  ready = true;
  StepFrame();
  const std::int64_t seenTrue = Engine::Time::FrameCount();
  EXPECT_FALSE(calledAt);
  StepFrame();
  EXPECT_EQ(calledAt, seenTrue + 1);
  EXPECT_EQ(checks, 5);
}

// The actions have run by the time AsyncProcess returns; only the callback waits. When the second
// of three actions throws, the exception reaches the log and not the caller, the third action is
// skipped and the callback is dropped.
TEST_F(TaskHost, AsyncProcessRunsActionsAtOnceAndAFailureStopsTheRest) {
  std::vector<int> ran;
  GeneralCoroutine::AsyncProcess({[&] { ran.push_back(1); }, [&] { ran.push_back(2); }}, Mark());
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  StepFrame();
  EXPECT_TRUE(calledAt);

  calledAt.reset();
  ran.clear();
  GeneralCoroutine::AsyncProcess(
      {[&] { ran.push_back(1); }, [] { throw std::runtime_error("step failed"); }, [&] { ran.push_back(3); }},
      Mark());
  StepFrames(2);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_FALSE(calledAt);
  EXPECT_TRUE(log_.Contains("step failed"));
}

TEST_F(TaskHost, RealTimeWaitsFireWhileTimeIsStopped) {
  bool scaled = false;
  bool real = false;
  GeneralCoroutine::WaitForSeconds(0.5f, [&] { scaled = true; }, false);
  GeneralCoroutine::WaitForSeconds(0.5f, [&] { real = true; }, true);
  // At a scale of zero scaled time stands still, so the first wait can never reach its half
  // second, while the real-time wait still can.
  runtime().SetTimeScale(0.0f);
  StepSeconds(1.0, 0.125);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
}

TEST_F(TaskHost, HostIsKeptAcrossScenesWithItsRoutines) {
  // The scene registry is shared static state, so the test empties it both before and after use.
  Engine::SceneManager::ClearRegistry();
  Engine::SceneManager::RegisterScene(0, "Scenes/A", [](Engine::Scene&) {});
  Engine::SceneManager::RegisterScene(1, "Scenes/B", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene(0);
  bool called = false;
  GeneralCoroutine::WaitForSeconds(0.5f, [&] { called = true; });
  // The address is kept to show after the second load that the same host lived on, rather than a
  // new one with the same name.
  CoroutineHelper& host = CoroutineHelper::Instance();
  EXPECT_EQ(host.gameObject().Name(), "Halvex.Framework.Core.CoroutineHelper");
  Engine::SceneManager::LoadScene(1);
  StepSeconds(1.0);
  EXPECT_TRUE(called);
  EXPECT_EQ(&CoroutineHelper::Instance(), &host);
  Engine::SceneManager::ClearRegistry();
}

// Covers two ways to lose a callback: stopping one routine by its handle, and destroying the host
// with its routine pending. Stepping 0.5 seconds passes both 0.2 second waits, so neither flag is
// false merely for lack of time.
TEST_F(TaskHost, StopCoroutineAndDestroyedHostCancelCallbacks) {
  bool stopped = false;
  auto handle = GeneralCoroutine::WaitForSeconds(0.2f, [&] { stopped = true; });
  GeneralCoroutine::StopCoroutine(handle);
  bool orphaned = false;
  GeneralCoroutine::WaitForSeconds(0.2f, [&] { orphaned = true; });
  CoroutineHelper* first = &CoroutineHelper::Instance();
  Engine::Object::Destroy(&first->gameObject());
  StepSeconds(0.5);
  EXPECT_FALSE(stopped);
  EXPECT_FALSE(orphaned);
  // A destroyed host counts as none: the next use makes a new one.
  bool fresh = false;
  GeneralCoroutine::CallNextFrame([&] { fresh = true; });
  StepFrame();
  EXPECT_TRUE(fresh);
}

}  // namespace
