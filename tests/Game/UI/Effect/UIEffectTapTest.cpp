// Tap splashes take the splash sprites in a shared back-and-forth order, and each ends itself
// with its clip.
#include "Game/UI/Effect/UIEffectTap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMainTemplates.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::ScreenEffect;
using Halvex::Vadozu::Pyrel::UI::UIMain;
using Halvex::Vadozu::Pyrel::UI::UIMainTemplates;
using Halvex::Vadozu::Pyrel::UI::Effect::UIEffectTap;

class UIEffectTapTest : public Testing::EngineFixture {
 protected:
  UIEffectTapTest() {
    UIMainTemplates::ConfigureDisplay(display_);
    display_.Init();
    StepFrame();
  }

  // Shows one splash and reports the sprite index it took, checking that it shows that sprite.
  int Tap() {
    display_.SpawnEffect({0, 0, 0}, ScreenEffect::Tap);
    // Several splashes can be active at once, because the tests tap without running a frame in
    // between. Being active is therefore not enough to find the new one; it must also be the last
    // child of its parent.
    for (const auto& object : display_.pooledEffects(ScreenEffect::Tap)) {
      // The newest splash is drawn last.
      if (object->activeSelf() && object->transform().GetSiblingIndex() + 1 == object->transform().parent()->childCount()) {
        const UIEffectTap& splash = *object->GetComponent<UIEffectTap>();
        EXPECT_EQ(splash.image->sprite(), display_.tapEffectSprites[static_cast<std::size_t>(splash.index())]);
        return splash.index();
      }
    }
    // Reached when no active splash is the last child. The -1 is no valid sprite index, so the
    // caller's comparison fails as well.
    ADD_FAILURE() << "no splash shown";
    return -1;
  }

  UIMain& display_ = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
};

TEST_F(UIEffectTapTest, SplashesRunUpThroughTheSpritesAndBackStartingAtTheSecond) {
  // With four sprites the index climbs to 3 and falls to 0, and neither end is taken twice in a
  // row.
  display_.tapEffectSprites.resize(4);
  auto odd = std::make_shared<Engine::Sprite>();
  // An uneven size that belongs to sprite 1 alone, so the size check below shows that the image
  // was fitted to its own sprite.
  odd->size = {90.0f, 70.0f};
  display_.tapEffectSprites[1] = odd;
  std::vector<int> order;
  for (int i = 0; i < 9; ++i) order.push_back(Tap());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2, 3}));
  // No frame passes during the nine taps, so no splash has ended and been reused. Pool entry 0 is
  // still the first one, which took index 1.
  EXPECT_EQ(display_.pooledEffects(ScreenEffect::Tap)[0]->GetComponent<UIEffectTap>()->image->rectTransform().sizeDelta(),
            (Engine::Vector2{90.0f, 70.0f}))
      << "the first splash took sprite 1 at its native size";
}

TEST_F(UIEffectTapTest, ASingleSpriteIsTakenEveryTime) {
  // With one sprite there is no second to start at and nowhere to turn, so the index has to stay
  // at 0 instead of stepping to 1.
  display_.tapEffectSprites.resize(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tap(), 0);
}

TEST_F(UIEffectTapTest, TheSplashClipEndsTheSplash) {
  display_.SpawnEffect({0, 0, 0}, ScreenEffect::Tap);
  Engine::GameObject& splash = *display_.pooledEffects(ScreenEffect::Tap)[0];
  StepSeconds(UIMainTemplates::SPLASH_LENGTH * 0.5);
  EXPECT_TRUE(splash.activeSelf());
  // One and a half clip lengths in total, well past the end, so the result does not hang on the
  // exact frame in which the clip finishes.
  StepSeconds(UIMainTemplates::SPLASH_LENGTH);
  EXPECT_FALSE(splash.activeSelf()) << "back in the pool";
}

}  // namespace
