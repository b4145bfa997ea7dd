// The display's effect pools as its templates make them: ten idle effects of each kind from the
// first frame, grown by a burst, and capped.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMainTemplates.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::ScreenEffect;
using Halvex::Vadozu::Pyrel::UI::UIMain;

// The display is configured from its templates first, then initialized, and one frame is run
// before a test looks at the pools.
class UIMainEffectPoolTest : public Testing::EngineFixture {
 protected:
  UIMainEffectPoolTest() {
    Halvex::Vadozu::Pyrel::UI::UIMainTemplates::ConfigureDisplay(display_);
    display_.Init();
    StepFrame();
  }

  // Counts by each effect's own flag, so an inactive parent would not change the result.
  static int Active(const std::vector<Engine::Ref<Engine::GameObject>>& pool) {
    int active = 0;
    for (const auto& effect : pool) active += effect->activeSelf() ? 1 : 0;
    return active;
  }

  // This initializer runs before the constructor's body, so the component already exists when it
  // is configured there.
  UIMain& display_ = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
};

TEST_F(UIMainEffectPoolTest, TheFirstFrameMakesTenIdleEffectsOfEachKindUnderTheEffectParent) {
  for (ScreenEffect type : {ScreenEffect::Collect, ScreenEffect::Tap}) {
    const auto& pool = display_.pooledEffects(type);
    ASSERT_EQ(pool.size(), 10u);
    EXPECT_EQ(Active(pool), 0) << "no coin flies and no splash shows at start";
    for (const auto& effect : pool) EXPECT_EQ(effect->transform().parent(), &display_.effectParent->transform());
  }
}

// No frame passes between the taps, so no splash can finish and be reused. The ten idle ones go
// first and the eleventh tap has to make a new one.
TEST_F(UIMainEffectPoolTest, ElevenTapsInOneBurstMakeAnEleventhSplash) {
  for (int i = 0; i < 11; ++i) display_.SpawnEffect({static_cast<float>(i), 0, 0}, ScreenEffect::Tap);
  const auto& splashes = display_.pooledEffects(ScreenEffect::Tap);
  ASSERT_EQ(splashes.size(), 11u);
  EXPECT_EQ(Active(splashes), 11) << "the new one shows although its template is kept idle";
  // The new splash is appended at index 10 and placed by the tap with i = 10, so its x is 10.
  EXPECT_EQ(splashes[10]->transform().position().x, 10.0f);
  EXPECT_EQ(Active(display_.pooledEffects(ScreenEffect::Collect)), 0);
}

// The pool grows from 10 to its cap of 56. The 57th request is dropped, neither adding a coin nor
// failing.
TEST_F(UIMainEffectPoolTest, FiftySevenCollectsAtOnceShowFiftySixCoins) {
  for (int i = 0; i < 57; ++i) display_.SpawnEffect({0, 0, 0}, ScreenEffect::Collect);
  const auto& coins = display_.pooledEffects(ScreenEffect::Collect);
  EXPECT_EQ(coins.size(), 56u);
  EXPECT_EQ(Active(coins), 56);

  // Switching a coin off is what returns it to the pool. That leaves 55 active, and the next spawn
  // reuses the free one, so the full pool does not grow.
  coins[3]->SetActive(false);
  display_.SpawnEffect({0, 0, 0}, ScreenEffect::Collect);
  EXPECT_EQ(Active(coins), 56) << "a returned coin shows again";
  EXPECT_EQ(coins.size(), 56u);
}

}  // namespace
