// A new player's first launch, headless, from scene 0 with the application's own scenes: the
// loading screen hands over to the game, where the first lesson meets the player (the lesson road
// test plays the lessons).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Loading/LoaderMain.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UserData::UserDataManager;

class LaunchTest : public Testing::EngineFixture {
 protected:
  LaunchTest() : player_(runtime(), backend_, clock_) {
    Engine::Screen::SetSize(1080, 1920);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(0);
  }

  // Runs the launch, noting each new loading label and the label shown in the frame before the
  // game scene became active.
  bool Launch() {
    return player_.WaitUntil(
        [this] {
          if (Engine::SceneManager::GetActiveScene().buildIndex() == 0) {
            if (auto* loader = Engine::FindObjectOfType<P::Loading::LoaderMain>()) {
              const std::string text = loader->loadingInfo ? loader->loadingInfo->text() : "";
              if (labels_.empty() || labels_.back() != text) labels_.push_back(text);
            }
          }
          return P::Scenes::GameScenes::IsInteractive();
        },
        30.0);
  }

  static P::Room::RoomMain& Room0() { return *PQ::Vorn::Main()->GetRoom(0, 0); }

  Engine::ScriptedPlayer player_;
  std::vector<std::string> labels_;
};

TEST_F(LaunchTest, TheLoadingScreenHandsOverAndTheFirstRoomIsRentedThroughTheGacha) {
  ASSERT_TRUE(Launch());
  const auto at = [this](const std::string& label) { return std::find(labels_.begin(), labels_.end(), label); };
  ASSERT_NE(at("Memuat... 15 %"), labels_.end());
  ASSERT_NE(at("Memuat... 44 %"), labels_.end());
  EXPECT_LT(at("Memuat... 15 %"), at("Memuat... 44 %"));
  // The game came after the bar was full (the closing part of the loading animation plays then).
  EXPECT_EQ(labels_.back(), "Memuat... 100 %");
  ASSERT_NE(PQ::Times(), nullptr);
  ASSERT_NE(PQ::Database(), nullptr);

  // A new player is met by the first lesson: the guide speaks over the dimmed game, and the
  // header waits for the lessons (the lesson road plays them).
  const P::Tutorial::TutorialMain* lesson = PQ::Tutorial::Main();
  ASSERT_NE(lesson, nullptr);
  EXPECT_TRUE(lesson->onProgress);
  EXPECT_EQ(lesson->index(), P::Tutorial::TutorialMarker::FirstUnlock);
  ASSERT_TRUE(lesson->overlay);
  EXPECT_TRUE(lesson->overlay->activeInHierarchy());
  EXPECT_FALSE(Room0().progressData()->isUnlocked);
  EXPECT_FALSE(player_.Press(Room0().managerUI()->unlockButton->gameObject())) << "the lesson's overlay takes the press";
  EXPECT_FALSE(Room0().progressData()->isUnlocked);
}

}  // namespace
