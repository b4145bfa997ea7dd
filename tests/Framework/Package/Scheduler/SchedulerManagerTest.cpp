/*
 * Checks when scheduled callbacks run, and what prevents them from running, by stepping an engine
 * frame by frame. Most tests pass Mark() as the callback, then compare the frame number it stored
 * with the frames stepped so far; the first stepped frame is number 1, and the literal numbers
 * depend on that. Timer tests need the clock initialised first and so use a derived fixture.
 * Routine counts show whether a wait was really started or has really ended.
 */
#include "Framework/Package/Scheduler/SchedulerManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Scheduler/ScheduleUpdater.h"
#include "Framework/Package/Time/TimeManager.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Scheduler::ScheduleUpdater;
using Halvex::Framework::Scheduler::SchedulerManager;
using Halvex::Framework::Time::Timer;
using Halvex::Framework::Time::TimerState;
using Halvex::Framework::Time::TimeUnit;

// Records the frame phases it sees, and schedules a callback from inside one frame's update.
class FrameProbe : public Engine::Behaviour {
 public:
  // Phases in the order they happened, each with its frame number, so one comparison covers both
  // order and timing.
  std::vector<std::string> seen;
  // One-shot request: the next Update clears it before scheduling, so later frames add no further
  // callbacks.
  bool scheduleInUpdate = false;

 protected:
  void Update() override {
    seen.push_back("update " + std::to_string(Engine::Time::FrameCount()));
    if (scheduleInUpdate) {
      scheduleInUpdate = false;
      // The callback captures this, so the probe must still exist at the end of the frame.
      QVR::Scheduler().CallNextFrame(
          [this] { seen.push_back("callback " + std::to_string(Engine::Time::FrameCount())); }, "");
    }
  }
  void LateUpdate() override { seen.push_back("late " + std::to_string(Engine::Time::FrameCount())); }
};

class Scheduler : public Testing::EngineFixture {
 protected:
  // Frame in which the callback from Mark() ran; empty means it has not run.
  std::optional<std::int64_t> calledAt_;
  // Captures the fixture and overwrites calledAt_ on each call, so a test that reuses it has to
  // reset the field in between.
  std::function<void()> Mark() {
    return [this] { calledAt_ = Engine::Time::FrameCount(); };
  }
  SchedulerManager& scheduler() { return QVR::Scheduler(); }
};

TEST_F(Scheduler, CallNextFrameFromAnUpdateRunsAtTheEndOfThatFrame) {
  FrameProbe& probe = Engine::GameObject::Create("probe").AddComponent<FrameProbe>();
  StepFrame();
  // Discards what the first frame recorded, leaving frames 2 and 3 for the comparison.
  probe.seen.clear();
  probe.scheduleInUpdate = true;
  StepFrames(2);
  // The callback lands after LateUpdate of frame 2, the frame that scheduled it, and does not
  // repeat in frame 3.
  EXPECT_EQ(probe.seen, (std::vector<std::string>{"update 2", "late 2", "callback 2", "update 3", "late 3"}));

  // Outside a frame it is the end of the next one.
  scheduler().CallNextFrame(Mark(), "");
  EXPECT_FALSE(calledAt_);
  StepFrame();
  // Three frames were stepped before the call, so the next one is number 4.
  EXPECT_EQ(calledAt_, 4);
}

TEST_F(Scheduler, WaitUntilReadyAnswersAtOnceWhenTheConditionHolds) {
  bool ran = false;
  // A condition that already holds runs the callback inside the call, so there is nothing to
  // cancel and the handle is empty.
  const Engine::RoutineHandle none = scheduler().WaitUntilReady([] { return true; }, [&] { ran = true; }, "");
  EXPECT_TRUE(ran);
  EXPECT_FALSE(none);

  bool ready = false;
  int checks = 0;
  const Engine::RoutineHandle handle = scheduler().WaitUntilReady(
      [&] {
        ++checks;
        return ready;
      },
      Mark(), "");
  EXPECT_TRUE(handle);
  StepFrames(3);
  // One check in the call plus three stepped frames gives 4.
  EXPECT_EQ(checks, 4) << "once in the call, then once a frame";
  ready = true;
  StepFrame();
  EXPECT_EQ(calledAt_, Engine::Time::FrameCount()) << "at the end of the frame that saw it hold";
}

TEST_F(Scheduler, AsyncProcessRunsActionsInTheCallAndAFailureStopsTheRest) {
  std::vector<int> ran;
  // The actions run inside the call, but the completion callback still waits for the end of the
  // next frame.
  scheduler().AsyncProcess({[&] { ran.push_back(1); }, [&] { ran.push_back(2); }}, Mark(), "");
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_FALSE(calledAt_);
  StepFrame();
  EXPECT_EQ(calledAt_, 1);

  // Without this reset the frame number from the first half would hide whether the second callback
  // ran.
  calledAt_.reset();
  ran.clear();
  // The second action throws. The exception does not reach the caller: it shows up in the log, the
  // third action is skipped and the completion callback is dropped.
  scheduler().AsyncProcess(
      {[&] { ran.push_back(1); }, [] { throw std::runtime_error("step failed"); }, [&] { ran.push_back(3); }}, Mark(),
      "");
  StepFrames(2);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_FALSE(calledAt_);
  EXPECT_TRUE(log_.Contains("step failed"));
}

TEST_F(Scheduler, WaitForSecondsInGameOrRealTime) {
  bool scaled = false;
  bool real = false;
  scheduler().WaitForSeconds(0.5f, [&] { scaled = true; }, false, "");
  scheduler().WaitForSeconds(0.5f, [&] { real = true; }, true, "");
  // Stops game time only. The real-time wait, chosen by the third argument, passes 0.5 s after 0.4
  // + 0.2 s of steps, while the scaled wait gains nothing.
  runtime().SetTimeScale(0.0f);
  StepSeconds(0.4, 0.1);
  EXPECT_FALSE(real);
  StepSeconds(0.2, 0.1);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  runtime().SetTimeScale(1.0f);
  // The scaled wait made no progress while the scale was 0, so it needs its full 0.5 s from here.
  StepSeconds(0.6, 0.1);
  EXPECT_TRUE(scaled);
}

// Adds a synchronised clock to the base fixture, which the timer tests depend on; the assertion
// ends the setup early if it is not ready.
class SchedulerTimer : public Scheduler {
 protected:
  void SetUp() override {
    QVR::Time().Init();  // the desktop device keeps its clock from the network
    ASSERT_TRUE(QVR::Time().IsTimeOnSync());
  }
};

TEST_F(SchedulerTimer, WaitForTimerCallsBackAfterTheTimerElapsed) {
  StepFrame(0.25);
  const std::int64_t callFrame = Engine::Time::FrameCount();
  std::shared_ptr<Timer> timer;
  scheduler().WaitForTimer(TimeUnit::Second, 2.0f, Mark(), timer, "");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->State(), TimerState::Ticking);
  StepFrame(0.25);
  EXPECT_FALSE(calledAt_);
  StepSeconds(3.5, 0.25);
  // Guards the dereference below if the callback never ran.
  ASSERT_TRUE(calledAt_);
  // Converts frames to seconds at 0.25 s each: 8 to 12 frames after the call are accepted, so the
  // timer may be up to one second late but never early.
  const double secondsAfterCall = static_cast<double>(*calledAt_ - callFrame) * 0.25;
  EXPECT_GE(secondsAfterCall, 2.0);
  EXPECT_LE(secondsAfterCall, 3.0);
  EXPECT_EQ(timer->State(), TimerState::Off);
}

TEST_F(SchedulerTimer, ZeroTimerNeverCallsBackInTheFrameOfTheCall) {
  std::shared_ptr<Timer> timer;
  // Even with nothing to wait for, the callback is not run inside the call; it comes in the next
  // stepped frame, number 1.
  scheduler().WaitForTimer(TimeUnit::Second, 0.0f, Mark(), timer, "");
  EXPECT_FALSE(calledAt_);
  StepFrame();
  EXPECT_EQ(calledAt_, 1);
}

TEST_F(SchedulerTimer, StoppingTheTimerEndsTheWaitWithoutCallingBack) {
  StepFrame();
  // Baseline taken after one frame, so routines that already belong to the setup are not counted
  // as the wait's.
  const std::size_t idle = runtime().activeRoutineCount();
  auto timer = QVR::Time().CreateTimer(TimeUnit::Second, 5.0f);
  // This overload waits on a timer the caller already owns, so the test can stop it directly.
  scheduler().WaitForTimer(timer, Mark(), "");
  EXPECT_EQ(runtime().activeRoutineCount(), idle + 2) << "the countdown and the wait";
  StepSeconds(1.0, 0.25);
  timer->Stop();
  StepSeconds(2.0, 0.25);
  EXPECT_EQ(runtime().activeRoutineCount(), idle) << "no routine left polling";
  EXPECT_EQ(timer->Elapsed().Count(), 0u) << "the wait let go of the timer";
  // Brings the total to 8 s, well past the timer's 5 s, so a countdown that survived Stop() would
  // have called back by now.
  StepSeconds(5.0, 0.25);
  EXPECT_FALSE(calledAt_);
}

TEST_F(Scheduler, StopCoroutineAndStopAllCoroutinesCancelCallbacks) {
  bool first = false;
  bool second = false;
  bool third = false;
  const Engine::RoutineHandle handle = scheduler().WaitForSeconds(0.2f, [&] { first = true; }, false, "");
  scheduler().WaitForSeconds(0.2f, [&] { second = true; }, false, "");
  // Cancels by handle and must leave the second wait, of equal length, untouched.
  scheduler().StopCoroutine(handle);
  StepSeconds(0.5);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);

  scheduler().CallNextFrame([&] { third = true; }, "");
  scheduler().WaitUntilReady([] { return false; }, Mark(), "");
  // Called before any frame is stepped, so the pending CallNextFrame has had no chance to run.
  scheduler().StopAllCoroutines();
  StepFrames(3);
  EXPECT_FALSE(third);
  EXPECT_FALSE(calledAt_);
}

TEST_F(Scheduler, UpdaterIsNamedAndKeptAcrossScenesWithItsRoutines) {
  // The scene registry is static and shared, so it is cleared here and again at the end to keep
  // these scenes away from other tests.
  Engine::SceneManager::ClearRegistry();
  Engine::SceneManager::RegisterScene(0, "Scenes/A", [](Engine::Scene&) {});
  Engine::SceneManager::RegisterScene(1, "Scenes/B", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene(0);
  bool called = false;
  scheduler().WaitForSeconds(0.5f, [&] { called = true; }, true, "");
  ScheduleUpdater& updater = ScheduleUpdater::Instance();
  EXPECT_EQ(updater.gameObject().Name(), "Scheduler Updater");
  Engine::SceneManager::LoadScene(1);
  StepSeconds(1.0);
  EXPECT_TRUE(called);
  // The same address after the scene change shows that the updater was kept and not created anew,
  // which is why its pending wait could finish.
  EXPECT_EQ(&ScheduleUpdater::Instance(), &updater);
  Engine::SceneManager::ClearRegistry();
}

TEST_F(Scheduler, NullCallbackIsRefusedBeforeAnythingIsScheduled) {
  struct Case {
    const char* name;
    std::function<void()> schedule;
  };
  std::shared_ptr<Timer> timer;
  // Set by the AsyncProcess action and the WaitUntilReady condition. Staying false shows the null
  // check comes before either is invoked.
  bool checked = false;
  const std::vector<Case> cases = {
      {"WaitForSeconds", [&] { scheduler().WaitForSeconds(1.0f, nullptr, false, ""); }},
      {"CallNextFrame", [&] { scheduler().CallNextFrame(nullptr, ""); }},
      {"AsyncProcess", [&] { scheduler().AsyncProcess({[&] { checked = true; }}, nullptr, ""); }},
      {"WaitUntilReady", [&] {
         scheduler().WaitUntilReady(
             [&] {
               checked = true;
               return true;
             },
             nullptr, "");
       }},
      {"WaitForTimer", [&] { scheduler().WaitForTimer(TimeUnit::Second, 1.0f, nullptr, timer, ""); }},
  };
  for (const Case& c : cases) {
    // Compared after the throw to show that the refused call left no routine behind.
    const std::size_t before = runtime().activeRoutineCount();
    EXPECT_THROW(c.schedule(), std::invalid_argument) << c.name;
    EXPECT_EQ(runtime().activeRoutineCount(), before) << c.name;
  }
  EXPECT_FALSE(checked);
  // The timer output was not filled either, so the refusal comes before a timer is handed out.
  EXPECT_EQ(timer, nullptr);
}

}  // namespace
