// The staff confirmation on the game scene: a rented room's action button opens it the first
// time a staff level is offered, its confirm hires with the exact price of the shipped tables,
// and a confirm that cannot pay takes no press and marks nothing.
#include "Game/UI/Popop/Dialog/UIPopopDialogStaff.h"

#include <gtest/gtest.h>

#include "Engine/UI/UIDriver.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Vorn/VornMain.h"
#include "tests/Game/UI/Popop/Dialog/DialogSceneFixture.h"

namespace {

using namespace DialogTesting;

constexpr const char* kStaff = "Staff Confirmation";
// The first staff level of room 0: `upgradeStaffPrices[0]` of the shipped Room row 0, no discount.
constexpr double kFirstStaffPrice = 2000;

class UIPopopDialogStaffTest : public DialogSceneFixture {
 protected:
  static P::Room::RoomMain& Room0() { return *PQ::Vorn::Main()->GetRoom(0, 0); }

  // Room 0 bought and rented; `money` left to spend; its action button pressed.
  void OpenFromRoom(double money) {
    UserDataManager::data.money = 1000;
    player_.Frames();
    P::Room::RoomUI* ui = Room0().managerUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(player_.Press(ui->unlockButton->gameObject()));
    const auto tenant = PQ::Database()->queries().GetRandomTenant(std::nullopt, -1);
    ASSERT_TRUE(tenant.has_value());
    Room0().FillRoom(*PQ::Database()->tenants().Find(*tenant));
    UserDataManager::data.money = money;
    // The room's widgets sit low in the list: a drag up the list shows them whole.
    player_.Swipe({540.0f, 250.0f}, {540.0f, 650.0f}, 12);
    player_.Wait(0.5);
    ASSERT_TRUE(player_.Press(ui->content.actionButton->gameObject()));
    ASSERT_EQ(Current(), kStaff);
    player_.Wait(0.6);
  }

  static const P::UserData::RoomProgress& Record() { return *Room0().progressData(); }
};

TEST_F(UIPopopDialogStaffTest, TheFirstHireShowsTheLockedStaffAndPaysTheExactPrice) {
  Start();
  OpenFromRoom(kFirstStaffPrice);
  EXPECT_EQ(TextOf(kStaff, "Panel/Current/Level"), "Terkunci");
  EXPECT_EQ(TextOf(kStaff, "Panel/Next/Level"), "<size=40>Lv</size>1");
  EXPECT_EQ(TextOf(kStaff, "Panel/Description"), "Rekrut staf pertama untuk mengumpulkan\nsewa kamar ini secara otomatis!");
  EXPECT_EQ(TextOf(kStaff, "Panel/Confirm/Price"), "2.00 rb");
  ASSERT_TRUE(ButtonOf(kStaff, "Panel/Confirm")->interactable());

  ASSERT_TRUE(Press(kStaff, "Panel/Confirm"));
  EXPECT_EQ(UserDataManager::data.money, 0.0);
  EXPECT_EQ(Record().staffLevel, 1);
  EXPECT_EQ(Record().staffReachedLevel, 1);
  EXPECT_EQ(Current(), "") << "the dialog closed";
  EXPECT_TRUE(Popups().IsPopupPlayingAnimation(kStaff, "pop_hide"));
}

// The game's money check also accepts a price whose text reads as the shown balance (1999 reads as
// "2.00 rb"), so the short balance here reads differently.
constexpr double kShortMoney = 1500;

TEST_F(UIPopopDialogStaffTest, AConfirmThatCannotPayTakesNoPressUntilTheMoneyIsThere) {
  Start();
  // The room opens the dialog only when it can pay; the money is spent elsewhere meanwhile.
  OpenFromRoom(kFirstStaffPrice);
  UserDataManager::data.money = kShortMoney;
  player_.Frames(2);
  Engine::Button* confirm = ButtonOf(kStaff, "Panel/Confirm");
  ASSERT_NE(confirm, nullptr);
  EXPECT_FALSE(confirm->interactable());
  player_.Press(confirm->gameObject());
  EXPECT_EQ(UserDataManager::data.money, kShortMoney);
  EXPECT_EQ(Record().staffLevel, 0);
  EXPECT_EQ(Record().staffReachedLevel, 0) << "a hire that was never paid is never reached";
  EXPECT_EQ(Current(), kStaff);

  // Rent comes in while the dialog is open.
  UserDataManager::data.money = kFirstStaffPrice;
  player_.Frames(2);
  EXPECT_TRUE(confirm->interactable());
}

TEST_F(UIPopopDialogStaffTest, TwoPressesInOneFramePayOnce) {
  // At rank 1 the second level could be bought too: the money is there for both.
  Start(1);
  OpenFromRoom(kFirstStaffPrice + 40000);
  Engine::GameObject* confirm = Part(kStaff, "Panel/Confirm");
  ASSERT_NE(confirm, nullptr);
  Engine::UIDriver::Click(*confirm);
  Engine::UIDriver::Click(*confirm);
  player_.Frames();
  EXPECT_EQ(UserDataManager::data.money, 40000.0);
  EXPECT_EQ(Record().staffLevel, 1);
  EXPECT_EQ(Record().staffReachedLevel, 1);
}

TEST_F(UIPopopDialogStaffTest, AHiredRoomShowsItsStaffLevelAndMultiplier) {
  Start(1);
  OpenFromRoom(kFirstStaffPrice);
  ASSERT_TRUE(Press(kStaff, "Panel/Confirm"));
  player_.Wait(0.6);
  // The second level is offered for the first time: the dialog again, now with the hired staff.
  UserDataManager::data.money = 40000;
  player_.Frames(2);
  ASSERT_TRUE(player_.Press(Room0().managerUI()->content.actionButton->gameObject()));
  ASSERT_EQ(Current(), kStaff);
  player_.Wait(0.6);
  EXPECT_EQ(TextOf(kStaff, "Panel/Current/Level"), "<size=30>Lv</size>1");
  EXPECT_EQ(TextOf(kStaff, "Panel/Next/Level"), "<size=40>Lv</size>2");
  // `incomeMultiplier` of the shipped Staff row 1 (level 2).
  EXPECT_EQ(TextOf(kStaff, "Panel/Description"), "Tingkatkan staf agar pendapatan\nkamar ini menjadi x2!");
  EXPECT_EQ(TextOf(kStaff, "Panel/Confirm/Price"), "40.00 rb");
}

}  // namespace
