/*
 * Checks how routines, written as coroutines, are run by the frame loop on behalf of a host
 * behaviour. A routine runs at once up to its first wait; later steps resume it when the wait is
 * over, and it ends early when it is stopped or its host is destroyed or deactivated. The routines
 * here report through references to a test's or the fixture's variables, so those must live as
 * long as the routine can still run. Frame numbers in the noted events show in which step each
 * part ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "support/EngineFixture.h"

namespace {

class Host : public Engine::Behaviour {};

class Routines : public Testing::EngineFixture {
 protected:
  // Built after the fixture base, so the engine is there to create it in; tests use it as a host
  // that stays active unless they switch it off.
  Host& host = Engine::GameObject::Create("host").AddComponent<Host>();
  std::vector<std::string> events;
  std::int64_t Frame() const { return Engine::Time::FrameCount(); }
};

Engine::Routine Record(std::vector<std::string>& events) {
  events.push_back("begin@" + std::to_string(Engine::Time::FrameCount()));
  co_await Engine::NextFrame();
  events.push_back("next@" + std::to_string(Engine::Time::FrameCount()));
  co_await Engine::WaitForEndOfFrame();
  events.push_back("end@" + std::to_string(Engine::Time::FrameCount()));
}

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenResumeInLaterFrames) {
  StepFrame();
  host.StartCoroutine(Record(events));
  EXPECT_EQ(events, (std::vector<std::string>{"begin@1"}));
  StepFrame();
  // Both waits end in frame 2: the end-of-frame wait begins after the resumption and is over
  // before the same step returns.
  EXPECT_EQ(events, (std::vector<std::string>{"begin@1", "next@2", "end@2"}));
  EXPECT_EQ(runtime().activeRoutineCount(), 0u);
}

Engine::Routine Wait(bool realtime, float seconds, double& firedAt) {
  if (realtime) {
    co_await Engine::WaitForSecondsRealtime(seconds);
  } else {
    co_await Engine::WaitForSeconds(seconds);
  }
  firedAt = Engine::Time::RealtimeSinceStartup();
}

TEST_F(Routines, ScaledWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  double scaledFired = -1;
  double realFired = -1;
  host.StartCoroutine(Wait(false, 1.0f, scaledFired));
  host.StartCoroutine(Wait(true, 1.0f, realFired));
  // Set after both waits began, so a scaled wait follows the scale in force while time passes, not
  // the one it started under.
  runtime().SetTimeScale(0.0f);
  StepSeconds(1.5, 0.25);
  EXPECT_NEAR(realFired, 1.0, 1e-6) << "a real-time wait fires while the time scale is 0";
  EXPECT_LT(scaledFired, 0) << "scaled time stood still";
  runtime().SetTimeScale(2.0f);
  StepSeconds(0.5, 0.25);
  // The scaled wait has gained nothing in the first 1.5 seconds. At scale 2 the next 0.5 real
  // seconds count as 1.0, so it fires at 1.5 + 0.5 = 2.0 on the real clock.
  EXPECT_NEAR(scaledFired, 2.0, 1e-6);
}

Engine::Routine Inner(std::vector<std::string>& events) {
  events.push_back("inner-start");
  co_await Engine::NextFrame();
  events.push_back("inner-end");
}

Engine::Routine Outer(std::vector<std::string>& events, bool& ready) {
  // Awaiting another routine starts it at once, without waiting for a frame, and when it ends this
  // one goes on in the same frame.
  co_await Inner(events);
  events.push_back("outer-after-inner@" + std::to_string(Engine::Time::FrameCount()));
  co_await Engine::WaitUntil([&] { return ready; });
  events.push_back("ready@" + std::to_string(Engine::Time::FrameCount()));
}

TEST_F(Routines, NestedRoutinesRunInPlaceAndWaitUntilPollsEachFrame) {
  bool ready = false;
  host.StartCoroutine(Outer(events, ready));
  EXPECT_EQ(events, (std::vector<std::string>{"inner-start"}));
  StepFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"inner-start", "inner-end", "outer-after-inner@1"}));
  // Frames 2 to 4 poll the condition and find it false; it is set before frame 5, which is the
  // number noted.
  StepFrames(3);
  EXPECT_EQ(events.size(), 3u);
  ready = true;
  StepFrame();
  EXPECT_EQ(events.back(), "ready@5");
}

Engine::Routine CallbackAfter(float seconds, bool& called) {
  co_await Engine::WaitForSeconds(seconds);
  called = true;
}

TEST_F(Routines, StopWithTheirHostWithoutCallingBack) {
  struct Case {
    const char* name;
    std::function<void(Host&)> stop;
  };
  const std::vector<Case> cases = {
      {"destroyed", [](Host& h) { Engine::Object::Destroy(&h.gameObject()); }},
      {"deactivated", [](Host& h) { h.gameObject().SetActive(false); }},
      {"stopped all", [](Host& h) { h.StopAllCoroutines(); }},
  };
  for (const auto& c : cases) {
    Host& h = Engine::GameObject::Create(c.name).AddComponent<Host>();
    bool called = false;
    h.StartCoroutine(CallbackAfter(0.5f, called));
    // Lets the routine get into its half-second wait, so the stop hits one already under way; the
    // full second afterwards would be long enough for it to fire.
    StepFrame();
    c.stop(h);
    StepSeconds(1.0);
    EXPECT_FALSE(called) << c.name;
  }
  EXPECT_EQ(runtime().activeRoutineCount(), 0u);
}

// Runs a callback when it is disabled (to act in the middle of a deactivation).
class DisableHook : public Engine::Behaviour {
 public:
  std::function<void()> onDisable;
  void OnDisable() override {
    if (onDisable) onDisable();
  }
};

// Deactivating a parent stops the routines of every behaviour under it, and only theirs; a
// routine started during the deactivation on an object a hook took out again keeps running.
TEST_F(Routines, DeactivatingASubtreeStopsItsRoutinesAndSparesOnesStartedAfterwards) {
  Engine::GameObject& root = Engine::GameObject::Create("root");
  Engine::GameObject& taken = Engine::GameObject::Create("taken", &root.transform());
  Engine::GameObject& middle = Engine::GameObject::Create("middle", &root.transform());
  Engine::GameObject& deep = Engine::GameObject::Create("deep", &middle.transform());
  Engine::GameObject& last = Engine::GameObject::Create("last", &root.transform());
  Host& onRoot = root.AddComponent<Host>();
  Host& onTaken = taken.AddComponent<Host>();
  Host& onMiddle = middle.AddComponent<Host>();
  // A second host on the same object shows that stopping covers its behaviours one and all, not
  // just the first.
  Host& secondOnMiddle = middle.AddComponent<Host>();
  Host& onDeep = deep.AddComponent<Host>();
  DisableHook& hook = last.AddComponent<DisableHook>();

  bool root1 = false, taken1 = false, middle1 = false, middle2 = false, deep1 = false, outside = false,
       restarted = false;
  onRoot.StartCoroutine(CallbackAfter(0.5f, root1));
  onTaken.StartCoroutine(CallbackAfter(0.5f, taken1));
  onMiddle.StartCoroutine(CallbackAfter(0.5f, middle1));
  secondOnMiddle.StartCoroutine(CallbackAfter(0.5f, middle2));
  onDeep.StartCoroutine(CallbackAfter(0.5f, deep1));
  host.StartCoroutine(CallbackAfter(0.5f, outside));
  // "taken" was disabled before "last": the hook takes it out of the subtree and starts anew there.
  hook.onDisable = [&] {
    // Without a parent the object is active again, so the host may start a routine; an inactive
    // one would be refused. The old routine must stay stopped while this new one survives the rest
    // of the deactivation.
    taken.transform().SetParent(nullptr);
    onTaken.StartCoroutine(CallbackAfter(0.5f, restarted));
  };
  StepFrame();
  root.SetActive(false);
  StepSeconds(1.0);

  EXPECT_FALSE(root1);
  EXPECT_FALSE(taken1) << "started before the deactivation";
  EXPECT_FALSE(middle1);
  EXPECT_FALSE(middle2);
  EXPECT_FALSE(deep1);
  EXPECT_TRUE(outside);
  EXPECT_TRUE(restarted);
}

TEST_F(Routines, StopCoroutineByHandleAndRefuseInactiveHosts) {
  bool first = false;
  bool second = false;
  auto handle = host.StartCoroutine(CallbackAfter(0.2f, first));
  host.StartCoroutine(CallbackAfter(0.2f, second));
  host.StopCoroutine(handle);
  StepSeconds(0.5);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);

  host.gameObject().SetActive(false);
  bool never = false;
  // A refused start gives a handle that tests false and a log message, not an exception.
  EXPECT_FALSE(host.StartCoroutine(CallbackAfter(0.0f, never)));
  EXPECT_TRUE(log_.Contains("inactive"));
}

Engine::Routine Throws() {
  // The wait moves the throw out of StartCoroutine and into a later step, where the loop has to
  // catch it.
  co_await Engine::NextFrame();
  throw std::logic_error("routine failed");
}

TEST_F(Routines, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
  bool other = false;
  host.StartCoroutine(Throws());
  // Started after the failing routine, so it can fire only if the loop carries on past the
  // exception.
  host.StartCoroutine(CallbackAfter(0.1f, other));
  StepSeconds(0.2);
  EXPECT_TRUE(other);
  const auto exceptions = log_.OfType(Engine::LogType::Exception);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_NE(exceptions[0].message.find("routine failed"), std::string::npos);
}

}  // namespace
