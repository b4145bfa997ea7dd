/*
 * Checks the engine's clocks, its random numbers and the queue that carries work to the main
 * thread. The time and queue tests run on the engine fixture, where time moves only when a test
 * steps a frame or advances the clock, so exact values can be compared. The random test needs no
 * engine and relies on the seed alone.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "support/EngineFixture.h"

namespace {

class TimeAndRandom : public Testing::EngineFixture {};

TEST_F(TimeAndRandom, FrameTimeFollowsTheSteppedClockAndTheTimeScale) {
  StepFrame(0.5);
  EXPECT_EQ(Engine::Time::FrameCount(), 1);
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.5f);
  Engine::Time::SetTimeScale(0.5f);
  StepFrame(0.5);
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.5f);
  // The first frame adds 0.5 at scale 1 and the second 0.5 * 0.5 = 0.25, which makes 0.75 scaled
  // against 1.0 unscaled.
  EXPECT_DOUBLE_EQ(Engine::Time::ScaledTime(), 0.75);
  EXPECT_DOUBLE_EQ(Engine::Time::UnscaledTime(), 1.0);
  clock_.Advance(0.25);  // real time moves between frames too
  EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 1.25);
  Engine::Time::SetTimeScale(-3.0f);
  // A negative scale is clamped to zero, so scaled time can stop but not run backwards.
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
}

TEST_F(TimeAndRandom, DeviceUtcClockIsInjectedAndAdvancesWithTheSteppedClock) {
  const std::int64_t start = Engine::DeviceClock::UtcNowMilliseconds();
  EXPECT_EQ(start, clock_.UtcMilliseconds());
  StepFrame(1.5);
  EXPECT_EQ(Engine::DeviceClock::UtcNowMilliseconds(), start + 1500);
  // Moves the UTC clock back a minute without a frame, as when a user changes the device's time.
  clock_.ShiftUtc(-60000);
  EXPECT_EQ(Engine::DeviceClock::UtcNowMilliseconds(), start + 1500 - 60000);
}

TEST(Random, ASeedRepeatsTheSequenceAndRangesKeepTheirBounds) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 5; ++i) values.push_back(Engine::Random::Value());
    return values;
  };
  Engine::Random::InitState(7);
  const auto first = draw();
  Engine::Random::InitState(7);
  EXPECT_EQ(draw(), first);

  // Whole-number ranges exclude the maximum, so Range(2, 5) gives 2, 3 or 4, and seeing 4 shows
  // that the top value is reachable. Float ranges may return both ends.
  bool sawMax = false;
  for (int i = 0; i < 20000; ++i) {
    const int r = Engine::Random::Range(2, 5);
    ASSERT_GE(r, 2);
    ASSERT_LT(r, 5) << "the maximum is excluded";
    const float f = Engine::Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
    const float v = Engine::Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sawMax = sawMax || r == 4;
  }
  EXPECT_TRUE(sawMax);
  // An empty range gives its lower bound.
  EXPECT_EQ(Engine::Random::Range(3, 3), 3);
}

}  // namespace

namespace {

class MainThread : public Testing::EngineFixture {};

TEST_F(MainThread, WorkPostedFromAnotherThreadRunsAtTheNextFrameInOrder) {
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) Engine::MainThreadQueue::Post([&ran, i] { ran.push_back(i); });
  });
  // Joining first means all three posts are done, so an empty list proves that posting does not
  // run the work. It also leaves the main thread as the only one touching the vector.
  worker.join();
  EXPECT_TRUE(ran.empty());
  StepFrame();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Engine::MainThreadQueue::Pending(), 0u);
}

}  // namespace
