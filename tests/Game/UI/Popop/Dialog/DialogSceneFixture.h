#pragma once
// The game scene on the shipped tables and a new player's save, past every lesson, played
// through the headless back end: the dialogs are opened and pressed as the player would.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/support/EngineFixture.h"

namespace DialogTesting {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UserData::UserDataManager;

class DialogSceneFixture : public Testing::EngineFixture {
 protected:
  DialogSceneFixture() : player_(runtime(), backend_, clock_) {}

  /// Opens the game scene for a player of `rankLevel` who has learned every lesson.
  void Start(int rankLevel = 0) {
    Engine::Screen::SetSize(1080, 1920);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    UserDataManager::data.rank->level = rankLevel;
    ASSERT_TRUE(player_.WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 10.0));
    player_.Wait(1.0);
    // A save of a higher rank queues the reveals of what it opened; the dialogs start from none.
    while (!Popups().nextPopopIDs.empty()) Popups().DequeuePopUp(std::nullopt);
    ASSERT_TRUE(player_.WaitUntil([] { return PQ::UI::Popop()->IsPopupDisable(); }, 5.0)) << "up: " << Current();
  }

  static P::UI::Popop::UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  static std::string Current() { return Popups().lastPopop.value_or(""); }

  /// The popup object of `id`, and the object at `path` inside it.
  static Engine::GameObject& PopupObject(const std::string& id) { return Popups().popops.at(id).popop->gameObject(); }
  static Engine::GameObject* Part(const std::string& id, const std::string& path) {
    Engine::Transform* part = PopupObject(id).transform().Find(path);
    return part != nullptr ? &part->gameObject() : nullptr;
  }
  static std::string TextOf(const std::string& id, const std::string& path) {
    Engine::GameObject* part = Part(id, path);
    const Engine::Text* text = part != nullptr ? part->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->text() : "<no text at " + path + ">";
  }
  static Engine::Button* ButtonOf(const std::string& id, const std::string& path) {
    Engine::GameObject* part = Part(id, path);
    return part != nullptr ? part->GetComponent<Engine::Button>() : nullptr;
  }
  bool Press(const std::string& id, const std::string& path) {
    Engine::GameObject* part = Part(id, path);
    return part != nullptr && player_.Press(*part);
  }
  /// Shows `id` as an opener does and lets its show clip end.
  void Show(const std::string& id) {
    Popups().ShowPopUp(true, true, true, id);
    player_.Wait(0.6);
  }

  Engine::ScriptedPlayer player_;
};

}  // namespace DialogTesting
