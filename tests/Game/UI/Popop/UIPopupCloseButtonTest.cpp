// The shared close button on a launched game: closing a popup with it gives the screen back to
// the player's presses.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;

class UIPopupCloseButtonTest : public Testing::LaunchedGame {};

TEST_F(UIPopupCloseButtonTest, AfterTheCustomizationPopupClosesWithItsXTheNextPressActs) {
  SkipLessons();  // the popups, not the lessons that hold them back
  ASSERT_TRUE(Launch());
  P::UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  P::UI::Page::UIPageRoomPrefab* entry = PQ::UI::Page::Room()->buildingManagers[0].Get();
  ASSERT_NE(entry, nullptr);

  // The rename control opens "Customization" with the gem badge over it.
  ASSERT_TRUE(player().Press(entry->rename->gameObject()));
  player().Wait(1.0);
  ASSERT_EQ(popups->lastPopop.value_or(""), "Customization");
  ASSERT_TRUE(popups->GemRect->gameObject().activeInHierarchy());

  ASSERT_TRUE(player().Press(popups->CloseButton->gameObject()));
  player().Wait(1.0);
  EXPECT_FALSE(popups->lastPopop.has_value());
  EXPECT_TRUE(popups->IsPopupDisable());

  // The badge shrank away as the popup closed; the first room's unlock button takes the press.
  ASSERT_FALSE(Room0().progressData()->isUnlocked);
  EXPECT_TRUE(player().Press(Room0().managerUI()->unlockButton->gameObject()));
  EXPECT_TRUE(Room0().progressData()->isUnlocked);
  // And so does the rename control again.
  EXPECT_TRUE(player().Press(entry->rename->gameObject()));
  EXPECT_EQ(popups->lastPopop.value_or(""), "Customization");
}

}  // namespace
