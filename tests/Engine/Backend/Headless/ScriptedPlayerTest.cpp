// The scripted player acts through the same roads as a finger: the back end's input queue (seen
// by the game from the next frame) and the event system, and it waits in game time.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "tests/Engine/UI/UIFixture.h"

namespace {

using Engine::TouchPhase;

// Records each frame's first touch: its phase and position.
class TouchLog final : public Engine::Behaviour {
 public:
  struct Sample {
    TouchPhase phase;
    Engine::Vector2 position;
  };
  std::vector<Sample> samples;
  int backPresses = 0;

 protected:
  void Update() override {
    // Frames without a touch add no sample, so the number of samples is the number of frames a
    // touch lasted.
    if (Engine::Input::TouchCount() > 0) {
      const Engine::Touch& touch = Engine::Input::GetTouch(0);
      samples.push_back({touch.phase, touch.position});
    }
    // The back key reaches the game as Escape.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) ++backPresses;
  }
};

class ScriptedPlayerTest : public Testing::UIFixture {
 protected:
  // The log is created here, before the player runs its first frame, so it sees a touch from its
  // beginning.
  ScriptedPlayerTest()
      : player_(runtime(), backend_, clock_), log_(Engine::GameObject::Create("Log").AddComponent<TouchLog>()) {}

  Engine::ScriptedPlayer player_;
  TouchLog& log_;
};

TEST_F(ScriptedPlayerTest, ATapBeginsAndEndsInTwoFramesAtItsPoint) {
  player_.TapScreen({100, 200});
  ASSERT_EQ(log_.samples.size(), 2u);
  EXPECT_EQ(log_.samples[0].phase, TouchPhase::Began);
  EXPECT_EQ(log_.samples[1].phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(log_.samples[1].position.x, 100);
  EXPECT_FLOAT_EQ(log_.samples[1].position.y, 200);
  // The player steps the frames itself, which is why the test calls no StepFrame.
  EXPECT_EQ(player_.framesRun(), 2);
}

TEST_F(ScriptedPlayerTest, ASwipeMovesInEqualStepsAndLiftsAtItsEnd) {
  // 300 units in 3 steps are 100 each, so x goes 400, 300, 200, 100. The frame that begins and the
  // one that lifts bring the samples to 5.
  player_.Swipe({400, 600}, {100, 600}, 3);
  ASSERT_EQ(log_.samples.size(), 5u);
  EXPECT_EQ(log_.samples.front().phase, TouchPhase::Began);
  const std::vector<float> xs = {300, 200, 100};
  for (std::size_t i = 0; i < xs.size(); ++i) {
    EXPECT_EQ(log_.samples[i + 1].phase, TouchPhase::Moved) << i;
    EXPECT_FLOAT_EQ(log_.samples[i + 1].position.x, xs[i]) << i;
  }
  // The lift is a frame of its own at the last position, not a further move.
  EXPECT_EQ(log_.samples.back().phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(log_.samples.back().position.x, 100);
}

TEST_F(ScriptedPlayerTest, PressesAButtonByItsPathAndSaysWhenNothingIsThere) {
  auto& canvas = MakeCanvas("Canvas");
  auto& button = MakeImage("Play", canvas.transform(), {360, 640}, {200, 100}).gameObject().AddComponent<Engine::Button>();
  int clicks = 0;
  button.onClick().AddForever([&clicks] { ++clicks; });

  EXPECT_TRUE(player_.Press("Canvas/Play"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(player_.Press("Canvas/Missing"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Engine::ScriptedPlayer::Get<Engine::Button>("Canvas/Play"), &button);
}

TEST_F(ScriptedPlayerTest, WaitsInScaledGameTimeAndGivesUpOnAConditionAfterItsTime) {
  Engine::Time::SetTimeScale(0.5f);
  const double start = Engine::Time::ScaledTime();
  // At half speed one second of game time takes 1.0 / 0.5 = 2 s of frames, 120 at 60 a second. The
  // checks allow one frame either way because time moves in whole frames.
  player_.Wait(1.0);
  EXPECT_NEAR(Engine::Time::ScaledTime() - start, 1.0, 1.0 / 60.0);
  // Half speed: two real seconds of frames.
  EXPECT_NEAR(static_cast<double>(player_.framesRun()), 120.0, 1.0);
  Engine::Time::SetTimeScale(1.0f);

  int frames = 0;
  // The condition counts its own calls and cannot come true in time: half a second is about 30
  // frames, hence the limit of 32 against 1000.
  EXPECT_FALSE(player_.WaitUntil([&frames] { return ++frames > 1000; }, 0.5));
  EXPECT_LE(frames, 32);
  // Already true on the first check, since the count has passed zero.
  EXPECT_TRUE(player_.WaitUntil([&frames] { return frames > 0; }, 0.5));
}

TEST_F(ScriptedPlayerTest, TheBackKeyIsSeenOnce) {
  player_.Back();
  EXPECT_EQ(log_.backPresses, 1);
}

}  // namespace
