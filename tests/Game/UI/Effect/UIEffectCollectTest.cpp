// The flying coin closes in on the header's money counter, bumps it on arrival and returns to
// its pool.
#include "Game/UI/Effect/UIEffectCollect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMainTemplates.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::ScreenEffect;
using Halvex::Vadozu::Pyrel::UI::UIMain;
using Halvex::Vadozu::Pyrel::UI::UIMainTemplates;
using Halvex::Vadozu::Pyrel::UI::Effect::UIEffectCollect;

// Leaves z out because the coin arrives by its distance in the x-y plane. The frame count below
// depends on it: with depth included the start is 15 away instead of 14.14, and 15 * 0.9^29 is
// still about 0.707, so arrival would slip to the 30th step.
float PlaneDistance(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class UIEffectCollectTest : public Testing::EngineFixture {
 protected:
  UIEffectCollectTest() {
    // The header shows from the first collect lesson on.
    Halvex::Vadozu::Pyrel::UserData::UserDataManager::data.tutorial[2] = true;
    UIMainTemplates::ConfigureDisplay(display_);
    display_.Init();
    display_.Header()->moneyRect->transform().SetPosition({2.0f, 9.0f, 0.0f});
    StepFrame();
  }

  // Initialised before the constructor body runs, so the body can already configure it.
  UIMain& display_ = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
};

TEST_F(UIEffectCollectTest, TheCoinCoversATenthOfTheWayEachFrameAndBumpsTheCounterOnArrival) {
  const Engine::Vector3 target = display_.coinWorldPos();
  ASSERT_EQ(target, display_.Header()->moneyRect->transform().position());
  // Ten units from the target on x and y and five in depth, so the first step lands on (11, 0,
  // 4.5).
  const Engine::Vector3 start{12.0f, -1.0f, 5.0f};
  display_.SpawnEffect(start, ScreenEffect::Collect);
  Engine::GameObject& coin = *display_.pooledEffects(ScreenEffect::Collect)[0];
  ASSERT_TRUE(coin.activeSelf());
  ASSERT_TRUE(coin.GetComponent<UIEffectCollect>()->isCollecting());

  StepFrame();
  const Engine::Vector3 first = coin.transform().position();
  EXPECT_NEAR(first.x, start.x + (target.x - start.x) * 0.1f, 1e-4f);
  EXPECT_NEAR(first.y, start.y + (target.y - start.y) * 0.1f, 1e-4f);
  EXPECT_NEAR(first.z, start.z + (target.z - start.z) * 0.1f, 1e-4f) << "depth closes in too";

  Engine::Animation& bump = *display_.Header()->moneyAnim;
  // Starts at 1 for the step already taken above. The limit of 200 ends the loop if the coin never
  // arrives.
  int frames = 1;
  while (coin.activeSelf() && frames < 200) {
    // Checked before the next step, so a coin that is still active must be outside the arrival
    // distance.
    EXPECT_GE(PlaneDistance(coin.transform().position(), target), UIEffectCollect::ARRIVAL_DISTANCE);
    EXPECT_FALSE(bump.isPlaying()) << "the counter bumps only on arrival";
    StepFrame();
    ++frames;
  }
  ASSERT_FALSE(coin.activeSelf()) << "back in the pool";
  EXPECT_LT(PlaneDistance(coin.transform().position(), target), UIEffectCollect::ARRIVAL_DISTANCE);
  EXPECT_TRUE(bump.IsPlaying(UIMainTemplates::MONEY_BUMP_CLIP));
  // 0.9^n of the 14.14 starting distance drops below 0.7 at the 29th step.
  EXPECT_EQ(frames, 29);

  // The same object comes back on, so the pool hands out its idle entry before growing.
  display_.SpawnEffect(start, ScreenEffect::Collect);
  EXPECT_TRUE(coin.activeSelf()) << "the returned coin is the first idle one";
}

TEST_F(UIEffectCollectTest, ACoinFollowsTheCounterWhenItMoves) {
  display_.SpawnEffect({0.0f, 0.0f, 0.0f}, ScreenEffect::Collect);
  // Moved after the spawn: a target remembered at spawn time would fail here. One step covers a
  // tenth of the way from 0 to -30, which is -3.
  display_.Header()->moneyRect->transform().SetPosition({-30.0f, 0.0f, 0.0f});
  StepFrame();
  EXPECT_EQ(display_.coinWorldPos().x, -30.0f);
  EXPECT_NEAR(display_.pooledEffects(ScreenEffect::Collect)[0]->transform().position().x, -3.0f, 1e-4f);
}

}  // namespace
