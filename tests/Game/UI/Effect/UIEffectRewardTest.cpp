// The header's boost indicators as the timed boosts drive them: one per kind, the "both slots"
// frame while a won boost runs over a bought one, and the won boost's time shown first.
#include "Game/UI/Effect/UIEffectReward.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/Reward/RewardMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMainTemplates.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::PeriodicRewardDB;
using Halvex::Vadozu::Pyrel::Database::RewardType;
using Halvex::Vadozu::Pyrel::Reward::RewardMain;
using Halvex::Vadozu::Pyrel::UI::UIMain;
using Halvex::Vadozu::Pyrel::UI::Effect::UIEffectReward;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;

// Builds a boost with a fixed value of 2, since these tests look at the time left and the kind,
// not at the strength.
PeriodicRewardDB Boost(int id, RewardType type, float duration) {
  PeriodicRewardDB reward;
  reward.id = id;
  reward.effectType = type;
  reward.value = 2;
  reward.duration = duration;
  return reward;
}

class UIEffectRewardTest : public Testing::EngineFixture {
 protected:
  UIEffectRewardTest() {
    // The saved data is static and outlives a test, so boosts left by an earlier one are cleared
    // before the display reads it.
    UserDataManager::data = {};
    UserDataManager::data.tutorial[2] = true;  // the header shows
    Halvex::Vadozu::Pyrel::UI::UIMainTemplates::ConfigureDisplay(display_);
    display_.Init();
    StepFrame();
  }

  // Kind 0 is the income boost and kind 1 the tap speed boost.
  UIEffectReward& Indicator(int kind) const { return *display_.Header()->rewardEffects[static_cast<std::size_t>(kind)]; }
  // The sprites come in pairs, one pair per kind: 0 and 1 for income, 2 and 3 for tap speed. The
  // first of a pair shows a single boost, the second a won and a bought boost together.
  bool ShowsFrame(int kind, std::size_t sprite) const {
    return Indicator(kind).frame->sprite() == display_.multiplierSprites[sprite];
  }

  UIMain& display_ = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
  RewardMain& rewards_ = Engine::GameObject::Create("Rewards").AddComponent<RewardMain>();
};

TEST_F(UIEffectRewardTest, AWonBoostOverABoughtOneShowsBothAndCountsTheWonOneDown) {
  UIEffectReward& income = Indicator(0);
  ASSERT_FALSE(income.gameObject().activeSelf()) << "hidden until a boost runs";

  // A bought boost runs on its saved seconds, not on its full duration: 600 here against 3600
  // below. The text shows one second less, and 599 / 60 gives 9 whole minutes.
  UserDataManager::data.effects[10] = 600;
  rewards_.StartEffect(Boost(10, RewardType::IncomeMultiplier, 3600), true);
  EXPECT_TRUE(income.gameObject().activeSelf());
  EXPECT_TRUE(ShowsFrame(0, 0));
  EXPECT_TRUE(income.anim->IsPlaying("pop_show"));
  // Read before any frame has passed, while the opening clip has not yet grown the icon.
  EXPECT_EQ(income.transform().localScale().x, 0.0f) << "it pops in from nothing";
  EXPECT_EQ(income.value->text(), "9 menit") << "599 seconds";

  rewards_.StartEffect(Boost(3, RewardType::IncomeMultiplier, 30), false);
  EXPECT_TRUE(ShowsFrame(0, 1));
  EXPECT_TRUE(income.anim->IsPlaying("pop_scale"));
  EXPECT_EQ(income.value->text(), "29 detik");

  // The 29 shown at the start was one second ahead of the 30 still held, so taking off 5 leaves
  // 25, not 24.
  rewards_.ReduceRewardDuration(5);
  EXPECT_EQ(income.value->text(), "25 detik") << "the won boost's time, not the bought one's";

  // Both boosts count down together. The won one reaches 0 here, while the bought one has lost 5
  // and 25 of its 600 seconds, leaving 570.
  rewards_.ReduceRewardDuration(25);
  EXPECT_FALSE(rewards_.currentEffects()[1].isActive);
  EXPECT_TRUE(ShowsFrame(0, 0)) << "the bought boost alone again";
  EXPECT_EQ(income.value->text(), "9 menit") << "570 seconds left";
  EXPECT_TRUE(income.anim->IsPlaying("pop_scale"));

  // Takes exactly what is left, so the last income boost ends at 0 and the indicator starts its
  // hiding clip.
  rewards_.ReduceRewardDuration(570);
  EXPECT_FALSE(rewards_.currentEffects()[0].isActive);
  EXPECT_TRUE(income.anim->IsPlaying("pop_hide"));
  EXPECT_FALSE(Indicator(1).gameObject().activeSelf()) << "the tap indicator never moved";
}

// The reverse order of the test above: the won boost is already running when the bought one
// starts, and the text must not switch to the longer bought time.
TEST_F(UIEffectRewardTest, ABoughtBoostStartedUnderAWonOneKeepsShowingTheWonTime) {
  rewards_.StartEffect(Boost(4, RewardType::TapSpeedMultiplier, 120), false);
  UIEffectReward& tap = Indicator(1);
  EXPECT_TRUE(ShowsFrame(1, 2));
  EXPECT_EQ(tap.value->text(), "1 menit") << "119 seconds";
  // Set before StartEffect(), which takes the bought boost's time from here.
  UserDataManager::data.effects[11] = 3600;
  rewards_.StartEffect(Boost(11, RewardType::TapSpeedMultiplier, 3600), true);
  EXPECT_TRUE(ShowsFrame(1, 3));
  // Starting the second boost writes the won boost's held time, which is still 120 because no tick
  // has run. The earlier 119 was only the start's one-second lead.
  EXPECT_EQ(tap.value->text(), "2 menit") << "the won boost's 120 seconds";
  EXPECT_FALSE(Indicator(0).gameObject().activeSelf());
}

TEST_F(UIEffectRewardTest, AResumedBoughtBoostPopsItsIndicatorIn) {
  Halvex::Vadozu::Pyrel::Database::ShopDB shop;
  shop.id = 10;
  shop.effectType = RewardType::IncomeMultiplier;
  shop.value = 2;
  rewards_.ContinueEffect(shop, 7200);
  EXPECT_TRUE(Indicator(0).gameObject().activeSelf());
  EXPECT_TRUE(Indicator(0).anim->IsPlaying("pop_show"));
  EXPECT_TRUE(ShowsFrame(0, 0));
  // Resuming pops the icon in, and this tick then writes the text. It has to take time off first:
  // a full 7200 seconds would read as 2 hours, anything just below it as 1.
  rewards_.UpdatePerSecond();
  EXPECT_EQ(Indicator(0).value->text(), "1 jam") << "the next tick writes its time";
}

}  // namespace
