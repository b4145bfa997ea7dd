/*
 * Runs a spinning glow through frames of uneven length and checks that its z angle grows by a
 * random step between the two speed limits, untouched by frame time.
 */
#include "Game/UI/Effect/UIEffectGlowingRotator.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::Effect::UIEffectGlowingRotator;

using UIEffectGlowingRotatorTest = Testing::EngineFixture;

TEST_F(UIEffectGlowingRotatorTest, EachFrameTurnsByARandomStepInTheRangeWhateverTheFrameTime) {
  Engine::GameObject& glow = Engine::GameObject::Create("Glow");
  UIEffectGlowingRotator& rotator = glow.AddComponent<UIEffectGlowingRotator>();
  rotator.minSpeed = 1.0f;
  rotator.maxSpeed = 2.0f;
  StepFrame();
  float last = glow.transform().localEulerAngles().z;
  bool varied = false;
  float firstStep = -1.0f;
  // At most 51 steps of 2 degrees make 102, so the angle never wraps at 360 and plain subtraction
  // gives the step.
  for (int frame = 0; frame < 50; ++frame) {
    // Frame times differ tenfold, so a step scaled by time would leave the range.
    StepFrame(frame % 2 == 0 ? 0.01 : 0.1);
    const float now = glow.transform().localEulerAngles().z;
    const float step = now - last;
    EXPECT_GE(step, 1.0f);
    EXPECT_LE(step, 2.0f);
    if (firstStep < 0) firstStep = step;
    varied = varied || step != firstStep;
    last = now;
  }
  EXPECT_TRUE(varied) << "a fresh step every frame";
  EXPECT_EQ(glow.transform().localEulerAngles().x, 0.0f);
}

}  // namespace
