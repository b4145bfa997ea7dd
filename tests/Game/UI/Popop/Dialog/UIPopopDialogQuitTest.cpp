// The quit dialog and the plain panels on the game scene: the back key at the root offers to
// quit, and yes ends the game only after the progress is on disk; a plain panel closes on its
// "Oke" and is never shown forced.
#include "Game/UI/Popop/Dialog/UIPopopDialogQuit.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "tests/Game/UI/Popop/Dialog/DialogSceneFixture.h"

namespace {

using namespace DialogTesting;

constexpr const char* kQuit = "Quit Game";

class UIPopopDialogQuitTest : public DialogSceneFixture {};

TEST_F(UIPopopDialogQuitTest, TheBackKeyOffersToQuitAndYesQuitsAfterADurableSave) {
  Start();
  UserDataManager::data.money = 123456;
  player_.Back();
  ASSERT_EQ(Current(), kQuit);
  player_.Wait(0.6);
  ASSERT_TRUE(Press(kQuit, "Panel/Yes"));
  EXPECT_TRUE(Engine::Application::QuitRequested());
  // A fresh store instance reads what reached the disk.
  Engine::PlayerPrefs::Close();
  EXPECT_NE(Engine::PlayerPrefs::GetString("_UserData_").find("\"money\":123456"), std::string::npos);
}

TEST_F(UIPopopDialogQuitTest, NoClosesTheQuitDialog) {
  Start();
  player_.Back();
  ASSERT_EQ(Current(), kQuit);
  player_.Wait(0.6);
  ASSERT_TRUE(Press(kQuit, "Panel/No"));
  EXPECT_EQ(Current(), "");
  EXPECT_FALSE(Engine::Application::QuitRequested());
}

TEST_F(UIPopopDialogQuitTest, APlainPanelClosesOnOkeAndIsNeverShownForced) {
  Start();
  Show("Cloudsave");
  ASSERT_EQ(Current(), "Cloudsave");
  ASSERT_TRUE(Press("Cloudsave", "Confirm"));
  EXPECT_EQ(Current(), "");
  player_.Wait(0.6);
  EXPECT_FALSE(PopupObject("Cloudsave").activeSelf());

  log_.Clear();
  Popups().isCloseable = false;
  Popups().ShowPopUp(true, true, true, std::string("Cloudsave"));
  EXPECT_EQ(Current(), "");
  EXPECT_TRUE(log_.Contains("\"Cloudsave\""));
  EXPECT_TRUE(Popups().isCloseable);
  player_.Wait(0.6);
  EXPECT_TRUE(Popups().IsPopupDisable()) << "nothing is left up to block the player";
  EXPECT_FALSE(Popups().OverlayAnimation->gameObject().activeSelf());
}

}  // namespace
