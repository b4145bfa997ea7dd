// Tweens stepped by the pool on a stepped clock: delays, loops, ping-pong, callbacks in order,
// and where a finished tween rests.
#include "Framework/Package/Tween/ZTween.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "tests/Framework/Package/Tween/TweenFixture.h"
#include "Framework/Package/Tween/ZTweenManager.h"

namespace {

using Halvex::Framework::Tween::ZTween;
using Halvex::Framework::Tween::ZTweenActionType;
using Halvex::Framework::Tween::ZTweenEaseType;
using Halvex::Framework::Tween::ZTweenManager;

// Tests here either compare a text log of callbacks, built by the two helpers, or read a target's
// transform after stepping.
class ZTweenTest : public Testing::TweenFixture {
 protected:
  // A bare 0 -> 1 value over `length` seconds whose steps and callbacks are written to `events_`.
  ZTween& Recorded(float length) {
    ZTween* tween = ZTweenManager::GetZTween();
    EXPECT_NE(tween, nullptr);
    // The tween comes back unplayed with its callbacks attached. The log therefore shows order as
    // well as values, for example an update before the turn or loop it belongs to.
    tween->Initialize({0, 0, 0}, {1, 0, 0}, length, false, false, ZTweenActionType::NONE)
        .SetOnUpdateFloat([this](float x) { Write("u:%g", x); })
        .OnStartPingPong([this](int d) { Write("pp:%d", d); })
        .OnStartLoop([this](std::uint32_t left) { Write("loop:%u", left); })
        .SetOnFinish([this] { events_ += "finish "; });
    return *tween;
  }
  template <class V>
  void Write(const char* format, V value) {
    // The format must match the type passed in: %g for float, %d for int and %u for the unsigned
    // loop count. Longer text would be cut at 31 characters, well above what these short events
    // need.
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    events_ += text;
    events_ += ' ';
  }
  std::string events_;
};

struct Script {
  const char* name;
  // Runs after Play but before the first frame, so it can still add a delay or pause the tween.
  std::function<void(ZTween&)> setup;
  float length;
  int frames;
  // The frame times and delays used are exact binary fractions, so sums such as 0.375 + 0.625 have
  // no rounding error and the printed text can be compared exactly.
  double frameSeconds;
  const char* expected;
};

TEST_F(ZTweenTest, FrameScripts) {
  // Time left over is carried on. With a delay of 0.625 and frames of 0.25, the third frame
  // overshoots by 0.125, so the fourth shows 0.375. In the loop case 1.125 becomes 0.125 of the
  // next loop, and in ping-pong it is mirrored to 0.875. When a delay follows a leg, the tween
  // rests on the exact end first. The out-expo curve gives 1 - 2^-5 = 0.96875 halfway, and its end
  // is set to 1 because the formula alone stops just short.
  const std::vector<Script> scripts = {
      {"plain run, then nothing once disposed", [](ZTween&) {}, 1.0f, 5, 0.25,
       "u:0.25 u:0.5 u:0.75 u:1 finish "},
      {"delay: its overshoot starts the run, that frame applies nothing",
       [](ZTween& t) { t.SetDelay(0.625f); }, 1.0f, 8, 0.25, "u:0.375 u:0.625 u:0.875 u:1 finish "},
      {"two loops: the overshoot carries into the next loop",
       [](ZTween& t) { t.SetLoopCount(2); }, 1.0f, 7, 0.375, "u:0.375 u:0.75 u:0.125 loop:1 u:0.5 u:0.875 u:1 finish "},
      {"two loops with delay on loop: rests on the end, waits, restarts at the start",
       [](ZTween& t) { t.SetLoopCount(2).SetDelay(0.5f).SetUseDelayOnLoop(true); }, 1.0f, 9, 0.375,
       "u:0.625 u:1 loop:1 u:0.625 u:1 finish "},
      {"ping-pong twice: turns, loop start, and rests exactly on the start",
       [](ZTween& t) { t.SetPingPong(true).SetLoopCount(2); }, 1.0f, 12, 0.375,
       "u:0.375 u:0.75 u:0.875 pp:-1 u:0.5 u:0.125 u:0.25 pp:1 loop:1 u:0.625 u:1 pp:-1 u:0.625 u:0.25 u:0 finish "},
      {"ping-pong with delay on ping-pong: waits at the far end, comes back from it",
       [](ZTween& t) { t.SetPingPong(true).SetDelay(0.5f).SetUseDelayOnPingPong(true); }, 1.0f, 9, 0.375,
       "u:0.625 u:1 pp:-1 u:0.375 u:0 finish "},
      {"endless: never finishes, every loop start says 0 left",
       [](ZTween& t) { t.SetLoopCount(0); }, 1.0f, 6, 0.5, "u:0.5 u:0 loop:0 u:0.5 u:0 loop:0 u:0.5 u:0 loop:0 "},
      {"zero length: lands on the end at once", [](ZTween&) {}, 0.0f, 2, 0.25, "u:1 finish "},
      {"zero length with a delay: one second legs after the delay",
       [](ZTween& t) { t.SetDelay(0.25f); }, 0.0f, 3, 0.25, "u:1 finish "},
      {"a long frame rests a circ ease on its end, not NaN",
       [](ZTween& t) { t.SetEaseType(ZTweenEaseType::EASE_IN_CIRC); }, 1.0f, 2, 1.5, "u:1 finish "},
      {"an out-expo run ends on its end value",
       [](ZTween& t) { t.SetEaseType(ZTweenEaseType::EASE_OUT_EXPO); }, 0.5f, 2, 0.25, "u:0.96875 u:1 finish "},
      {"with both finish callbacks only onFinish fires",
       [this](ZTween& t) { t.SetOnFinishWithObject([this](const std::any&) { events_ += "object "; }, 7); }, 0.5f,
       2, 0.25, "u:0.5 u:1 finish "},
      {"paused before it is played", [](ZTween& t) { t.Pause(); }, 1.0f, 3, 0.25, ""},
  };
  for (const Script& s : scripts) {
    events_.clear();
    // The endless and paused scripts never finish, so their tweens must be removed here or they
    // would go on writing into the next script's log.
    ZTweenManager::DisposeAll();
    ZTween& tween = Recorded(s.length);
    // Play comes before the setup, so the last script shows that a pause made before the first
    // frame holds.
    tween.Play();
    s.setup(tween);
    StepFrames(s.frames, s.frameSeconds);
    EXPECT_EQ(events_, s.expected) << s.name;
  }
}

TEST_F(ZTweenTest, FinishWithObjectReceivesItsObjectAndANoneObjectDisposesInstead) {
  ZTween* tween = ZTweenManager::GetZTween();
  int received = 0;
  // The object is stored as an int, and std::any_cast needs that same type or it throws.
  tween->Initialize({0, 0, 0}, {1, 0, 0}, 0.25f, false, false, ZTweenActionType::NONE)
      .SetOnFinishWithObject([&](const std::any& o) { received = std::any_cast<int>(o); }, 42)
      .Play();
  StepFrame(0.25);
  EXPECT_EQ(received, 42);

  bool called = false;
  tween = ZTweenManager::GetZTween();
  // An empty std::any counts as no object: the tween reaches its end and is disposed, but the
  // callback is skipped.
  tween->Initialize({0, 0, 0}, {1, 0, 0}, 0.25f, false, false, ZTweenActionType::NONE)
      .SetOnFinishWithObject([&](const std::any&) { called = true; }, std::any{})
      .Play();
  StepFrame(0.25);
  EXPECT_FALSE(called);
  EXPECT_FALSE(tween->isZTweenActive());
}

TEST_F(ZTweenTest, ScaledTimeUnlessTheTweenIgnoresTheTimeScale) {
  // The time scale is global, so it is set back to 1 at the end of the test to keep later tests at
  // normal speed.
  Engine::Time::SetTimeScale(0.5f);
  std::vector<float> scaled, unscaled;
  ZTweenManager::GetZTween()
      ->Initialize({0, 0, 0}, {1, 0, 0}, 1.0f, false, false, ZTweenActionType::NONE)
      .SetOnUpdateFloat([&](float x) { scaled.push_back(x); })
      .Play();
  ZTweenManager::GetZTween()
      ->Initialize({0, 0, 0}, {1, 0, 0}, 1.0f, false, false, ZTweenActionType::NONE)
      .SetIgnoreTimeScale(true)
      .SetOnUpdateFloat([&](float x) { unscaled.push_back(x); })
      .Play();
  // Both tweens see the same frames. At half scale 0.25 seconds count as 0.125, while the tween
  // that ignores the scale moves by the full 0.25.
  StepFrames(2, 0.25);
  EXPECT_EQ(scaled, (std::vector<float>{0.125f, 0.25f}));
  EXPECT_EQ(unscaled, (std::vector<float>{0.25f, 0.5f}));
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(ZTweenTest, PauseResumeAndStop) {
  Engine::GameObject& box = Engine::GameObject::Create("Box");
  ZTween& tween = ZTweenManager::GetZTween()->Initialize(&box.transform(), {0, 0, 0}, {8, 0, 0}, 1.0f, true, true,
                                                          ZTweenActionType::TRANSFORM_POSITION_LOCAL);
  tween.Play();
  StepFrame(0.25);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 2.0f);
  tween.Pause();
  // The half second spent paused is not made up later: the next step after Resume goes from 2 to
  // 4.
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 2.0f);
  tween.Resume();
  StepFrame(0.25);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 4.0f);

  // Stop rewinds and keeps the slot; the box keeps its place until the tween plays again.
  tween.Stop();
  // A stopped tween stays in the pool but writes nothing, so the box remains at 4 although the
  // tween is back at its start.
  StepFrame(0.25);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 4.0f);
  EXPECT_TRUE(tween.isZTweenActive());
  EXPECT_EQ(ZTweenManager::ActiveCount(), 1u);
  tween.Play();
  StepFrame(0.25);
  // Playing again starts from zero, giving 8 * 0.25 = 2. A mere pause would have continued to 6.
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 2.0f);
}

TEST_F(ZTweenTest, PauseAllHoldsEveryTweenAndDisposeAllWakesTheUpdater) {
  Engine::GameObject& box = Engine::GameObject::Create("Box");
  ZTweenManager::GetZTween()
      ->Initialize(&box.transform(), {0, 0, 0}, {8, 0, 0}, 1.0f, true, true,
                   ZTweenActionType::TRANSFORM_POSITION_LOCAL)
      .Play();
  ZTweenManager::PauseAll();
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 0.0f);
  ZTweenManager::ResumeAll();
  // Two frames passed while everything was held, yet the first step after resuming is the first
  // quarter of the run.
  StepFrame(0.25);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 2.0f);

  ZTweenManager::PauseAll();
  ZTweenManager::DisposeAll();
  // DisposeAll empties the list at once, unlike a single Dispose, which waits for the next visit.
  EXPECT_EQ(ZTweenManager::ActiveCount(), 0u);
  int steps = 0;
  ZTweenManager::GetZTween()
      ->Initialize({0, 0, 0}, {1, 0, 0}, 1.0f, false, false, ZTweenActionType::NONE)
      .SetOnUpdateFloat([&](float) { ++steps; })
      .Play();
  // The pool was paused when it was emptied. If that pause survived, this new tween would never be
  // stepped.
  StepFrame(0.25);
  EXPECT_EQ(steps, 1);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 2.0f);
}

TEST_F(ZTweenTest, DestroyingTheTargetDisposesTheTweenWithoutCallbacks) {
  Engine::GameObject& box = Engine::GameObject::Create("Box");
  bool finished = false;
  int updates = 0;
  ZTween& tween = ZTweenManager::GetZTween()
                      ->Initialize(&box.transform(), {0, 0, 0}, {1, 1, 1}, 1.0f, true, true,
                                   ZTweenActionType::TRANSFORM_SCALE_LOCAL)
                      .SetOnUpdateVector3([&](Engine::Vector3) { ++updates; })
                      .SetOnFinish([&] { finished = true; })
                      .Play();
  StepFrame(0.25);
  // The box lives to the end of the next frame, which still steps it.
  Engine::Object::Destroy(box);
  // Eight frames are two seconds, twice the tween's length, so a finish callback that could still
  // fire would have done so.
  StepFrames(8, 0.25);
  // One update comes from before the destroy call and one from the frame in which the box still
  // exists.
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(tween.isZTweenActive());
  EXPECT_EQ(ZTweenManager::ActiveCount(), 0u);
}

TEST_F(ZTweenTest, ACallbackWhoseCheckedObjectIsGoneDisposesTheTweenInsteadOfRunning) {
  Engine::GameObject& owner = Engine::GameObject::Create("Owner");
  int updates = 0;
  ZTween& tween = ZTweenManager::GetZTween()
                      ->Initialize({0, 0, 0}, {1, 0, 0}, 1.0f, false, false, ZTweenActionType::NONE)
                      .SetOnUpdateFloat([&](float) { ++updates; }, &owner)
                      .Play();
  StepFrame(0.25);
  Engine::Object::Destroy(owner);  // gone at the end of the next frame
  StepFrames(3, 0.25);
  // The second update happens in the owner's last frame. After that the tween is disposed instead
  // of calling into something that may depend on the owner.
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(tween.isZTweenActive());
}

TEST_F(ZTweenTest, AKeptTweenReappliesItsEndValueAndFinishesOnce) {
  Engine::GameObject& box = Engine::GameObject::Create("Box");
  int finishes = 0;
  std::vector<float> values;
  ZTween& tween = ZTweenManager::GetZTween()
                      ->Initialize(&box.transform(), {0, 0, 0}, {4, 0, 0}, 0.5f, false, false,
                                   ZTweenActionType::TRANSFORM_POSITION_LOCAL)
                      .SetAutoDispose(&box)
                      .SetOnUpdateFloat([&](float x) { values.push_back(x); })
                      .SetOnFinish([&] { ++finishes; })
                      .Play();
  StepFrames(2, 0.25);
  // Moves the box off the end value, so a final position of 4 can only come from the tween writing
  // it again.
  box.transform().SetLocalPosition({-1, 0, 0});
  StepFrames(2, 0.25);
  // The update callback also runs in the two frames after the end, while the finish callback is
  // counted once.
  EXPECT_EQ(values, (std::vector<float>{2.0f, 4.0f, 4.0f, 4.0f}));
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 4.0f);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(tween.isZTweenActive());
  Engine::Object::Destroy(box);
  // The box survives the first of these frames, and the second finds it gone and disposes the
  // tween.
  StepFrames(2, 0.25);
  EXPECT_FALSE(tween.isZTweenActive());
}

TEST_F(ZTweenTest, RotationTakesTheShortWayWhateverTheEase) {
  // The end angle is adjusted apart from the ease, so both eases must run from 350 up to 370 and
  // not back down through 180.
  for (const ZTweenEaseType ease : {ZTweenEaseType::LINEAR, ZTweenEaseType::EASE_OUT_QUAD}) {
    Engine::GameObject& wheel = Engine::GameObject::Create("Wheel");
    // The limits start outside the range of angles, so the first update replaces both.
    float lowest = 1000.0f, highest = -1000.0f;
    ZTweenManager::GetZTween()
        ->Initialize(&wheel.transform(), {0, 0, 350}, {0, 0, 10}, 1.0f, true, true,
                     ZTweenActionType::TRANSFORM_ROTATION_LOCAL)
        .SetEaseType(ease)
        .SetOnUpdateVector3([&](Engine::Vector3 v) {
          lowest = std::min(lowest, v.z);
          highest = std::max(highest, v.z);
        })
        .Play();
    StepFrames(4, 0.25);
    // The comparison is strict because the first step has already left 350: the linear ease gives
    // 355 and the quadratic one 358.75.
    EXPECT_GT(lowest, 350.0f);
    EXPECT_FLOAT_EQ(highest, 370.0f);
    // The node keeps 370 as written. Wrapping it to 10 would make this check fail.
    EXPECT_FLOAT_EQ(wheel.transform().localEulerAngles().z, 370.0f);
  }
}

}  // namespace
