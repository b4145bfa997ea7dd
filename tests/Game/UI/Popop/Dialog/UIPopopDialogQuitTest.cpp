// The quit dialog on the game scene: the back key at the root offers to quit, and yes ends the
// game only after the progress is on disk.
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

}  // namespace
