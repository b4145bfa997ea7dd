// A returning player: the game is played, quit and launched again on the same save, and the
// rooms' entries show what they showed before the quit.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

class RoomRelaunchTest : public Testing::LaunchedGame {
 protected:
  // The staff button of room 0 as the player sees it: its price and level texts, or "hidden".
  static std::string StaffButton() {
    const auto& content = Room0().managerUI()->content;
    const Engine::Text* price = content.staffPrice.Get();
    const Engine::Text* level = content.staffLevel.Get();
    if (price == nullptr || level == nullptr) return "missing";
    if (!price->gameObject().activeInHierarchy() || !level->gameObject().activeInHierarchy()) return "hidden";
    return price->text() + " | " + level->text();
  }
};

TEST_F(RoomRelaunchTest, ARentedRoomsStaffButtonShowsItsPriceAgainAfterARestart) {
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(RentFirstRoom());
  // Room 0 hires its first staff for 2000.
  const std::string shown = "2.00 rb | <size=17>Lv</size>1";
  ASSERT_EQ(StaffButton(), shown) << "before the quit";

  ASSERT_TRUE(Relaunch());
  ASSERT_TRUE(Room0().progressData()->isFilled) << "the tenant stays across the restart";
  EXPECT_EQ(StaffButton(), shown) << "after the restart";
  const auto& content = Room0().managerUI()->content;
  ASSERT_NE(content.actionIcon.Get(), nullptr);
  EXPECT_FALSE(content.actionIcon->gameObject().activeInHierarchy()) << "the invite icon is not shown with a tenant in";
}

}  // namespace
