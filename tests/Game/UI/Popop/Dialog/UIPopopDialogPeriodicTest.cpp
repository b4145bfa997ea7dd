// A timed boost bought in the gem shop, from the real launch: the shop item's confirmation takes
// the price, "Periodic" shows the boost, and its button doubles the income for exactly the hour
// it lasts on a stepped clock. The boost survives a quit and a relaunch with the time it had left.
#include "Game/UI/Popop/Dialog/UIPopopDialogPeriodic.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Effect/UIEffectReward.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Sdk/EngineServices/Analytics.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UserData::UserDataManager;

class UIPopopDialogPeriodicTest : public Testing::LaunchedGame {
 protected:
  static P::UI::Popop::UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  static std::string Current() { return Popups().lastPopop.value_or(""); }
  static Engine::GameObject* Part(const std::string& id, const std::string& path) {
    Engine::Transform* part = Popups().popops.at(id).popop->gameObject().transform().Find(path);
    return part != nullptr ? &part->gameObject() : nullptr;
  }
  bool Press(const std::string& id, const std::string& path) {
    Engine::GameObject* part = Part(id, path);
    return part != nullptr && player().Press(*part);
  }
  static float Income() { return PQ::Rewards()->bonusEffect.income; }
  static std::string Indicator() {
    const auto& indicator = PQ::UI::Main()->Header()->rewardEffects.at(0);
    return indicator && indicator->value ? indicator->value->text() : "<none>";
  }

  // A player with a rented room who has learned the lessons and holds 100 gems.
  void ReturningPlayer() {
    SkipLessons();
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(RentFirstRoom());
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    UserDataManager::data.gem = 100;
    ASSERT_TRUE(Relaunch());
    player().SetFrameSeconds(0.25);
  }

  // The shop's tap on an affordable item: its confirmation in mode 1.
  void OfferShopItem(int id) {
    Popups().shop = *PQ::Database()->shops().Find(id);
    Popups().descriptionIndex = 1;
    Popups().ShowPopUp(true, true, true, std::string("Periodic Confirmation"));
    player().Wait(0.6);
  }
};

// Room 0 at level 1 rents 10 a cycle with Budi's 1.25: 12.5, and the income boost adds its
// factor less one to the room's multiplier of 1.
constexpr double kRent = 12.5;
constexpr double kBoostedRent = 25.0;

TEST_F(UIPopopDialogPeriodicTest, ABoughtIncomeBoostDoublesTheIncomeForItsHourAcrossARelaunch) {
  ReturningPlayer();
  EXPECT_DOUBLE_EQ(Room0().GetIncome(false), kRent);
  // Shop row 1: income x2 for an hour, 30 gems.
  OfferShopItem(1);
  ASSERT_EQ(Current(), "Periodic Confirmation");
  EXPECT_TRUE(Part("Periodic Confirmation", "Panel/Shop Button")->activeSelf());
  EXPECT_FALSE(Part("Periodic Confirmation", "Panel/Ads Button")->activeSelf());
  EXPECT_EQ(Part("Periodic Confirmation", "Panel/Shop Button/Price")->GetComponent<Engine::Text>()->text(), "30");
  ASSERT_TRUE(Press("Periodic Confirmation", "Panel/Shop Button"));
  player().Wait(0.6);
  EXPECT_DOUBLE_EQ(UserDataManager::data.gem, 70);
  ASSERT_EQ(Current(), "Periodic");
  EXPECT_EQ(Sdk::EngineServices::Analytics::EventsNamed("game.shop.buy").size(), 1u);
  EXPECT_EQ(UserDataManager::data.analytics.count.shopBoostBought, 1);
  EXPECT_FLOAT_EQ(UserDataManager::data.effects.at(1), 3600.0f) << "stored when shown";
  EXPECT_FLOAT_EQ(Income(), 1.0f) << "not applied before its button";

  ASSERT_TRUE(Press("Periodic", "Panel/Confirm"));
  EXPECT_FLOAT_EQ(Income(), 2.0f);
  EXPECT_DOUBLE_EQ(Room0().GetIncome(false), kBoostedRent);
  player().Wait(2.0);
  EXPECT_EQ(Indicator(), "59 menit");

  // Ten minutes in, the player quits and comes straight back: 2998 seconds were left, and the
  // two seconds of the relaunch count as time away.
  player().Wait(600.0);
  EXPECT_FLOAT_EQ(UserDataManager::data.effects.at(1), 2998.0f);
  EXPECT_EQ(Indicator(), "49 menit");
  ASSERT_TRUE(Relaunch());
  player().SetFrameSeconds(0.25);
  EXPECT_FLOAT_EQ(Income(), 2.0f);
  EXPECT_DOUBLE_EQ(Room0().GetIncome(false), kBoostedRent);
  const float left = PQ::Rewards()->currentEffects()[0].duration;
  EXPECT_NEAR(left, 2996.0f, 1.0f);
  EXPECT_EQ(Indicator(), "49 menit");

  // It ends when its hour is up, and takes its entry out of the save.
  player().SetFrameSeconds(0.5);
  player().Wait(left - 2.0);
  EXPECT_FLOAT_EQ(Income(), 2.0f);
  player().Wait(4.0);
  EXPECT_FLOAT_EQ(Income(), 1.0f);
  EXPECT_DOUBLE_EQ(Room0().GetIncome(false), kRent);
  EXPECT_FALSE(UserDataManager::data.effects.contains(1));
}

TEST_F(UIPopopDialogPeriodicTest, AWonTapBoostTakenAgainWithAnotherValueHoldsTheNewFactor) {
  ReturningPlayer();
  // Two flying rewards taken one after the other: tap speed x2 for a minute (row 5), then x3
  // for three minutes (row 15), both into the won tap slot.
  for (const int id : {5, 15}) {
    for (const auto& row : PQ::Database()->periodics()) {
      if (row.id == id) Popups().reward = row;
    }
    Popups().descriptionIndex = 0;
    Popups().isCloseable = false;
    Popups().ShowPopUp(true, true, true, std::string("Periodic"));
    player().Wait(0.6);
    ASSERT_EQ(Current(), "Periodic");
    ASSERT_TRUE(Press("Periodic", "Panel/Confirm"));
    player().Wait(0.6);
  }
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.tapSpeed, 3.0f) << "the new factor alone";
  EXPECT_FLOAT_EQ(PQ::Rewards()->currentEffects()[3].duration, 180.0f - 1.0f);
  player().Wait(180.0);
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.tapSpeed, 1.0f);
}

TEST_F(UIPopopDialogPeriodicTest, AShopItemThePlayerCanNoLongerPayForTakesNothingAndCloses) {
  ReturningPlayer();
  OfferShopItem(3);  // 400 gems
  ASSERT_EQ(Current(), "Periodic Confirmation");
  ASSERT_TRUE(Press("Periodic Confirmation", "Panel/Shop Button"));
  ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 2.0)) << "up: " << Current();
  EXPECT_DOUBLE_EQ(UserDataManager::data.gem, 100);
  EXPECT_TRUE(UserDataManager::data.effects.empty());
}

}  // namespace
