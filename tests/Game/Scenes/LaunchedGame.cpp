#include "tests/Game/Scenes/LaunchedGame.h"

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"

namespace Testing {

namespace P = Halvex::Vadozu::Pyrel;

bool LaunchedGame::Launch(int width, int height) {
  player_ = std::make_unique<Engine::ScriptedPlayer>(runtime(), backend_, clock_);
  Engine::Screen::SetSize(width, height);
  P::Scenes::GameScenes::RegisterAll();
  Engine::SceneManager::LoadScene(0);
  if (!player_->WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 30.0)) return false;
  player_->Wait(1.0);  // the room page and its entries settle
  return true;
}

bool LaunchedGame::Relaunch(int width, int height) { return RelaunchAfter({}, width, height); }

bool LaunchedGame::RelaunchAfter(const std::function<void()>& betweenLaunches, int width, int height) {
  player_.reset();
  Restart();
  if (betweenLaunches) betweenLaunches();
  // What a new process starts without: the progress held in memory (the launch reads it from the
  // store again), the tables' loaded mark and the once-per-process offline payment.
  P::UserData::UserDataManager::data = P::UserData::VornProgress{};
  P::Database::DatabaseMain::isLoaded = false;
  P::Times::TimesMain::hasCollectOffline = false;
  return Launch(width, height);
}

P::Room::RoomMain& LaunchedGame::Room0() { return *P::Shell::PQ::Vorn::Main()->GetRoom(0, 0); }

bool LaunchedGame::RentFirstRoom() {
  P::Room::RoomUI* ui = Room0().managerUI();
  if (ui == nullptr) return false;
  if (!Room0().progressData()->isUnlocked && !player_->Press(ui->unlockButton->gameObject())) return false;
  // The room's widgets sit low in the list: a drag up the list shows them whole.
  const float x = static_cast<float>(Engine::Screen::Width()) / 2.0f;
  const float y = static_cast<float>(Engine::Screen::Height());
  player_->Swipe({x, y * 0.13f}, {x, y * 0.34f}, 12);
  player_->Wait(0.5);
  if (!player_->Press(ui->content.actionButton->gameObject())) return false;
  auto* gacha = Engine::FindObjectOfType<P::UI::Popop::Gacha::UIPopopGachaMain>();
  if (gacha == nullptr || gacha->elements.empty()) return false;
  Engine::Button* card = gacha->elements[0]->button.Get();
  if (card == nullptr || !player_->WaitUntil([card] { return card->interactable(); }, 10.0)) return false;
  player_->Wait(3.0);
  if (!player_->Press(card->gameObject())) return false;
  P::UI::Popop::UIPopupMain* popups = P::Shell::PQ::UI::Popop();
  return player_->WaitUntil([popups] { return popups->IsPopupDisable(); }, 5.0) && Room0().progressData()->isFilled;
}

}  // namespace Testing
