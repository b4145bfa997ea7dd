/*
 * Checks countdown timers against two clocks: game time decides when a timer takes a step, and the
 * trusted time decides how much is left at that step. Frames advance both, while a pause, a cheat
 * or the time scale pulls them apart. The shared fixture syncs the time manager first, because a
 * timer made before that has no clock. Event times are collected in the fixture and compared after
 * stepping.
 */
#include "Framework/Package/Time/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Time::Timer;
using Halvex::Framework::Time::TimerState;
using Halvex::Framework::Time::TimeUnit;
using std::chrono::seconds;

// Quarter-second frames keep the frame clock and the device clock exact.
constexpr double kStep = 0.25;

class TimerFixture : public Testing::EngineFixture {
 protected:
  // Game time at which each event was raised.
  std::vector<double> countDowns_;
  // Filled by every timer that Make creates, so counts add up across the timers of one test.
  std::vector<double> elapsed_;
  // The handlers capture the fixture, so their subscriptions are kept here and not dropped when
  // Make returns.
  std::vector<Engine::Subscription> subscriptions_;

  void SetUp() override {
    Engine::DeviceBridge::SetNetworkTimeEnabled(true);
    QVR::Time().Init();
    ASSERT_TRUE(QVR::Time().IsTimeOnSync());
  }

  std::shared_ptr<Timer> Make(TimeUnit unit, float value) {
    std::shared_ptr<Timer> timer = QVR::Time().CreateTimer(unit, value);
    subscriptions_.push_back(timer->OnCountDown().Add([this] { countDowns_.push_back(Engine::Time::ScaledTime()); }));
    subscriptions_.push_back(timer->Elapsed().Add([this] { elapsed_.push_back(Engine::Time::ScaledTime()); }));
    return timer;
  }
};

// With no time to count, Elapsed is raised inside Start and no countdown is. The state still reads
// Ticking until the next frame, and Progress gives 0 where elapsed over total would be 0 / 0.
TEST_F(TimerFixture, ZeroTimerElapsesInsideStartAndIsOffOneFrameLater) {
  auto timer = Make(TimeUnit::Second, 0.0f);
  EXPECT_EQ(timer->State(), TimerState::Ready);
  timer->Start();
  EXPECT_EQ(elapsed_.size(), 1u);
  EXPECT_TRUE(countDowns_.empty());
  EXPECT_EQ(timer->State(), TimerState::Ticking);
  StepFrame();
  EXPECT_EQ(timer->State(), TimerState::Off);
  EXPECT_EQ(timer->Progress(), 0.0f);
}

TEST_F(TimerFixture, TicksEverySecondAndElapsesOnceAtTheEnd) {
  auto timer = Make(TimeUnit::Second, 3.0f);
  timer->Start();
  timer->Start();  // a second start is ignored
  // The first countdown is raised by Start itself, at game time 0.
  EXPECT_EQ(countDowns_, (std::vector<double>{0.0}));
  StepSeconds(2.0, kStep);
  EXPECT_EQ(timer->TimeRemaining(), seconds(1));
  EXPECT_FLOAT_EQ(timer->Progress(), 2.0f / 3.0f);
  // Steps one second past the end, to show that nothing is raised after Elapsed. The end at 3.0
  // counts as Elapsed and not as a fourth countdown.
  StepSeconds(2.0, kStep);
  EXPECT_EQ(countDowns_, (std::vector<double>{0.0, 1.0, 2.0}));
  EXPECT_EQ(elapsed_, (std::vector<double>{3.0}));
  EXPECT_EQ(timer->State(), TimerState::Off);
  EXPECT_EQ(timer->TimeRemaining(), seconds(0));
  EXPECT_EQ(timer->TimeElpased(), seconds(3));
  EXPECT_FLOAT_EQ(timer->Progress(), 1.0f);
}

// The last step before Stop was at 1.0 s and left 4 s. The step due at 2.0 s still runs, sets the
// remaining time to 0 and raises nothing, so only the countdowns from 0 and 1 s are counted.
TEST_F(TimerFixture, StopEndsTheCountdownWithoutElapsed) {
  auto timer = Make(TimeUnit::Second, 5.0f);
  timer->Start();
  StepSeconds(1.5, kStep);
  timer->Stop();
  EXPECT_EQ(timer->State(), TimerState::Off);
  EXPECT_FALSE(timer->IsEnabled);
  EXPECT_EQ(timer->TimeRemaining(), seconds(4)) << "the remaining time changes only at a step";
  StepSeconds(1.0, kStep);
  EXPECT_EQ(timer->TimeRemaining(), seconds(0));
  StepSeconds(5.0, kStep);
  EXPECT_EQ(countDowns_.size(), 2u);
  EXPECT_TRUE(elapsed_.empty());

  // A stopped timer never starts.
  auto unused = Make(TimeUnit::Second, 1.0f);
  unused->Stop();
  unused->Start();
  StepSeconds(2.0, kStep);
  EXPECT_EQ(countDowns_.size(), 2u);
}

// The remaining time is rounded to whole seconds, ties to even: 2.5 gives 2 and 3.5 gives 4. A
// timer that has not started shows its full length and no progress.
TEST_F(TimerFixture, RemainingTimeRoundsHalvesToTheEvenSecond) {
  struct Case {
    TimeUnit unit;
    float value;
    seconds remaining;
  };
  const std::vector<Case> cases = {
      {TimeUnit::Second, 2.5f, seconds(2)}, {TimeUnit::Second, 3.5f, seconds(4)},
      {TimeUnit::Second, 1.499f, seconds(1)}, {TimeUnit::Minute, 0.5f, seconds(30)},
      {TimeUnit::Hour, 1.5f, seconds(5400)},  {TimeUnit::Day, 1.0f, seconds(86400)},
  };
  for (const Case& c : cases) {
    auto timer = Make(c.unit, c.value);
    EXPECT_EQ(timer->TimeRemaining(), c.remaining) << c.value;
    EXPECT_EQ(timer->TimeElpased(), seconds(0));
    EXPECT_EQ(timer->Progress(), 0.0f);
  }
  EXPECT_EQ(Timer::GetMiliSeconds(TimeUnit::Hour, 1.5f), 5400000);
  EXPECT_EQ(Timer::GetMiliSeconds(TimeUnit::Day, 0.0f), 0);
}

TEST_F(TimerFixture, FollowsTheTrustedClockNotTheFrames) {
  auto timer = Make(TimeUnit::Second, 3.0f);
  timer->Start();

  // Frozen while the clock is out of sync: the steps go on, the remaining time stays.
  runtime().SendApplicationPause(true);
  // Five seconds are more than the timer's three, so it would have ended here if it counted
  // frames.
  StepSeconds(5.0, kStep);
  EXPECT_TRUE(elapsed_.empty());
  EXPECT_EQ(timer->TimeRemaining(), seconds(3));

  // The resumed sync jumps the clock forward; the next step sees it.
  runtime().SendApplicationPause(false);
  StepSeconds(1.0, kStep);
  EXPECT_EQ(elapsed_.size(), 1u);

  // A cheat jump ends a long timer at its next step.
  auto day = Make(TimeUnit::Day, 1.0f);
  day->Start();
  QVR::Time().AddCheatTime(TimeUnit::Day, 1.0f);
  StepSeconds(1.0, kStep);
  EXPECT_EQ(elapsed_.size(), 2u);
}

TEST_F(TimerFixture, GameTimeScaleSlowsTheStepsOnly) {
  auto timer = Make(TimeUnit::Second, 2.0f);
  timer->Start();
  runtime().SetTimeScale(0.5f);
  StepSeconds(3.0, kStep);  // 1.5 s of game time: one step, which saw 3 s of trusted time pass
  // The single countdown is the one from Start. The step finds the two seconds used up and raises
  // Elapsed in place of a second countdown.
  EXPECT_EQ(elapsed_.size(), 1u);
  EXPECT_EQ(countDowns_.size(), 1u);
}

// A timer on the stack has no shared owner, so Start throws, and it does so before the state
// changes.
TEST_F(TimerFixture, StartNeedsASharedOwner) {
  Timer timer(TimeUnit::Second, 1.0f, QVR::Time().Synchronizer());
  EXPECT_THROW(timer.Start(), std::logic_error);
  EXPECT_EQ(timer.State(), TimerState::Ready);
}

class TimerBeforeInit : public Testing::EngineFixture {};

// Steps still run, but without a clock no time passes for the timer: it stays Ticking with its
// full second left, even once Init would have been too late to help it.
TEST_F(TimerBeforeInit, HasNoClockAndNeverEnds) {
  auto timer = QVR::Time().CreateTimer(TimeUnit::Second, 1.0f);
  bool elapsed = false;
  auto subscription = timer->Elapsed().Add([&] { elapsed = true; });
  timer->Start();
  StepSeconds(5.0, kStep);
  EXPECT_FALSE(elapsed);
  EXPECT_EQ(timer->State(), TimerState::Ticking);
  EXPECT_EQ(timer->TimeRemaining(), seconds(1));
}

}  // namespace
