// The reward popup "Periodic" on the game scene: a mission's money reward pays exactly the amount
// it shows when the player takes it, a rank-up's gems are granted once however fast the button is
// pressed, and rewards queued together follow one another over the same overlay.
#include <gtest/gtest.h>

#include <string>

#include "Engine/UI/UIDriver.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"
#include "Game/UI/Popop/NewPacks/UIPopopNewPacksMain.h"
#include "Game/UI/UIMissionProgress.h"
#include "Game/UI/UIMissionProgressCollections.h"
#include "Game/Vorn/VornMain.h"
#include "tests/Game/Mission/MissionSceneFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::UI::Popop::Main::UIPopopMainPeriodic;

class UIPopopMainPeriodicTest : public Testing::MissionSceneFixture {
 protected:
  UIPopopMainPeriodic& Periodic() {
    UIPopopMainPeriodic* popup = Engine::FindObjectOfType<UIPopopMainPeriodic>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }

  // The digits of a label, without its size markup: the amounts here stay below a thousand, so
  // the money text is the whole number.
  static std::string Digits(const std::string& text) {
    std::string digits;
    bool inTag = false;
    for (const char c : text) {
      if (c == '<') inTag = true;
      if (!inTag && c >= '0' && c <= '9') digits += c;
      if (c == '>') inTag = false;
    }
    return digits;
  }

  static P::Database::PeriodicRewardDB Gems(double amount) {
    P::Database::PeriodicRewardDB gems;
    gems.id = 9;
    gems.iconId = 6;
    gems.displayedText = "{" + std::to_string(static_cast<int>(amount)) + "}Gem";
    gems.effectType = P::Database::RewardType::AmountOfGem;
    gems.value = amount;
    return gems;
  }
};

TEST_F(UIPopopMainPeriodicTest, AMissionsMoneyRewardPaysWhatItShowsWhenTaken) {
  Open(0);
  // A rented first room gives the rooms an income to reward.
  UserDataManager::data.money = 1000;
  P::Room::RoomMain& room = *PQ::Vorn::Main()->GetRoom(0, 0);
  ASSERT_TRUE(player_.Press(room.managerUI()->unlockButton->gameObject()));
  room.FillRoom(*PQ::Database()->tenants().Find("1"));
  missions().ProgressMission(P::UserData::MissionCategory::Tap, 100, 1);
  player_.Wait(0.5);

  // The complete tap mission's header button claims it.
  P::UI::UIMissionProgress* tap = nullptr;
  for (const auto& button : header().missionProgress->missionProgress()) {
    if (button && button->data() && button->data()->category == P::UserData::MissionCategory::Tap) tap = button.Get();
  }
  ASSERT_NE(tap, nullptr);
  ASSERT_TRUE(player_.Press(tap->_button->gameObject()));
  // The claim's facility cards are revealed before the money (one card alone, several as a pack),
  // each reveal taken with its own button once it is offered.
  for (int i = 0; i < 5 && current() != "Periodic"; ++i) {
    player_.Wait(0.6);
    Engine::Button* confirm = nullptr;
    if (current() == "New Collectible") {
      auto* reveal = Engine::FindObjectOfType<P::UI::Popop::Main::UIPopopMainCollectible>();
      ASSERT_NE(reveal, nullptr);
      confirm = reveal->confirmButton.Get();
    } else if (current() == "New Packs") {
      auto* pack = Engine::FindObjectOfType<P::UI::Popop::NewPacks::UIPopopNewPacksMain>();
      ASSERT_NE(pack, nullptr);
      confirm = pack->confirmButton.Get();
    } else {
      continue;
    }
    ASSERT_TRUE(player_.WaitUntil([confirm] { return confirm->gameObject().activeInHierarchy() && confirm->interactable() &&
                                                      confirm->transform().localScale().x >= 1.0f; }, 10.0));
    ASSERT_TRUE(player_.Press(confirm->gameObject()));
  }
  ASSERT_TRUE(player_.WaitUntil([this] { return current() == "Periodic"; }, 3.0)) << current();
  player_.Wait(0.5);
  UIPopopMainPeriodic& popup = Periodic();
  EXPECT_EQ(popup.description->text(), "Selamat, kamu mendapatkan hadiah!");
  const std::string shown = Digits(popup.reward->text());
  ASSERT_FALSE(shown.empty()) << popup.reward->text();
  ASSERT_NE(shown, "0") << "the rented room earns in 30 seconds";

  const double before = UserDataManager::data.money;
  ASSERT_TRUE(player_.Press(popup.confirmButton->gameObject()));
  EXPECT_DOUBLE_EQ(UserDataManager::data.money - before, std::stod(shown));
  EXPECT_NE(current(), "Periodic");
}

TEST_F(UIPopopMainPeriodicTest, GemsAreGrantedOnceAndQueuedRewardsFollowEachOther) {
  Open(0);
  player_.Wait(0.5);
  popups().EnqueuePopUp("Periodic", 0, Gems(20));
  popups().EnqueuePopUp("Periodic", 0, Gems(5));
  popups().ShowQueuedPopUp();
  player_.Wait(0.5);
  ASSERT_EQ(current(), "Periodic");
  UIPopopMainPeriodic& popup = Periodic();
  EXPECT_EQ(Digits(popup.reward->text()), "20");
  EXPECT_FALSE(popups().isCloseable) << "a reward is taken through its own button";

  const double gems = UserDataManager::data.gem;
  EXPECT_TRUE(Engine::UIDriver::Click(popup.confirmButton->gameObject()));
  Engine::UIDriver::Click(popup.confirmButton->gameObject());
  player_.Frames();
  EXPECT_DOUBLE_EQ(UserDataManager::data.gem - gems, 20) << "two presses in one frame take the reward once";

  // The second reward took the screen at once.
  player_.Wait(0.5);
  ASSERT_EQ(current(), "Periodic");
  EXPECT_EQ(Digits(Periodic().reward->text()), "5");
  ASSERT_TRUE(player_.Press(Periodic().confirmButton->gameObject()));
  EXPECT_DOUBLE_EQ(UserDataManager::data.gem - gems, 25);
  player_.Wait(0.5);
  EXPECT_EQ(current(), "");
  EXPECT_TRUE(popups().IsPopupDisable());
}

}  // namespace
