#pragma once
// The game scene on a new player's save with every lesson learned, for the mission views: the
// header's mission buttons and rank bar, and the popup "Mission" opened from the header.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/MissionPopop.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class MissionSceneFixture : public EngineFixture {
 protected:
  using PQ = Halvex::Vadozu::Pyrel::Shell::PQ;
  using UserDataManager = Halvex::Vadozu::Pyrel::UserData::UserDataManager;

  MissionSceneFixture() : player_(runtime(), backend_, clock_) {}

  /// Opens the scene with `completed` missions of rank 0 already claimed.
  void Open(int completed = 0) {
    Engine::Screen::SetSize(1080, 1920);
    Halvex::Vadozu::Pyrel::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(Halvex::Vadozu::Pyrel::Scenes::GameScene::BUILD_INDEX);
    for (int marker = 0; marker <= static_cast<int>(Halvex::Vadozu::Pyrel::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    UserDataManager::data.rank->completedCount = completed;
    ASSERT_TRUE(player_.WaitUntil([] { return Halvex::Vadozu::Pyrel::Scenes::GameScenes::IsInteractive(); }, 10.0));
    // The first mission lesson plans the rank; with the lessons skipped the test plans it, as
    // the lesson does.
    missions().ForceResetMission(0);
    player_.Wait(0.5);
  }

  Halvex::Vadozu::Pyrel::Mission::MissionManager& missions() { return *PQ::MissionManager(); }
  Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain& popups() { return *PQ::UI::Popop(); }
  Halvex::Vadozu::Pyrel::UI::UIHeader& header() { return *PQ::UI::Main()->Header(); }
  std::string current() { return popups().lastPopop.value_or(""); }

  /// Opens the mission popup as the player does, with the header's rank button.
  Halvex::Vadozu::Pyrel::Mission::MissionPopop& OpenMissions() {
    EXPECT_TRUE(player_.Press(header().rankButton->gameObject()));
    player_.Wait(0.5);
    EXPECT_EQ(current(), "Mission");
    auto* popup = Halvex::Vadozu::Pyrel::Mission::MissionPopop::instance();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }

  /// Steps past the reward popups a claim shows (each is confirmed as its own dialog would,
  /// by allowing the close) until `id` is current again.
  bool CloseUntil(const std::string& id) {
    for (int i = 0; i < 12 && current() != id; ++i) {
      popups().isCloseable = true;
      // Taking the overlay away releases the next queued popup.
      popups().ShowPopUp(false, false, false, std::nullopt);
      player_.Wait(0.6);
    }
    return current() == id;
  }

  Engine::ScriptedPlayer player_;
};

}  // namespace Testing
