#include "tests/Game/Scenes/LaunchedGame.h"

#include <memory>
#include <new>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/Tutorial/TutorialDialoguer.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialSpotlight.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"

namespace Testing {

namespace P = Halvex::Vadozu::Pyrel;

LaunchedGame::~LaunchedGame() { P::Tutorial::TutorialMain::skipTutorial = false; }

void LaunchedGame::SkipLessons() { P::Tutorial::TutorialMain::skipTutorial = true; }

bool LaunchedGame::Launch(int width, int height) {
  // What a new process starts without: the progress held in memory (the launch reads it from the
  // store again), the tables' loaded mark and the once-per-process offline payment. Cases that
  // share a process start as fresh as a relaunch does.
  P::UserData::UserDataManager::data = P::UserData::VornProgress{};
  P::Database::DatabaseMain::isLoaded = false;
  P::Times::TimesMain::hasCollectOffline = false;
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
  ResetTrustedClock();
  return Launch(width, height);
}

void LaunchedGame::ResetTrustedClock() {
  // The time service lives for the process and is started once; a new process starts it again
  // from its cache, so the clock synchronises anew and follows the device clock. Its per-frame
  // driver went with the old engine.
  Halvex::Framework::Time::TimeManager& time = Halvex::Framework::Time::TimeManager::Instance();
  time.~TimeManager();
  new (&time) Halvex::Framework::Time::TimeManager();
}

P::Room::RoomMain& LaunchedGame::Room0() { return *P::Shell::PQ::Vorn::Main()->GetRoom(0, 0); }

bool LaunchedGame::RentFirstRoom() {
  // A new player is led to it by the first lessons.
  if (const P::Tutorial::TutorialMain* lesson = P::Shell::PQ::Tutorial::Main(); lesson != nullptr && lesson->onProgress) {
    return PlayFirstLessons() && Room0().progressData()->isFilled;
  }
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
  // Once the gacha has been learned, the new tenant is announced and acknowledged.
  player_->Wait(1.0);
  if (popups->lastPopop == "New Collectible") {
    auto* reveal = Engine::FindObjectOfType<P::UI::Popop::Main::UIPopopMainCollectible>();
    if (reveal == nullptr || !player_->Press(reveal->confirmButton->gameObject())) return false;
  }
  return player_->WaitUntil([popups] { return popups->IsPopupDisable(); }, 5.0) && Room0().progressData()->isFilled;
}

std::optional<Engine::Vector2> LaunchedGame::Highlight() {
  const P::Tutorial::TutorialSpotlight* spotlight = P::Shell::PQ::Tutorial::Spotlight();
  if (spotlight == nullptr) return std::nullopt;
  for (const auto& image : spotlight->spotlightImages()) {
    if (image && image->gameObject().activeInHierarchy()) return Engine::UIDriver::ScreenCenter(image->gameObject());
  }
  return std::nullopt;
}

bool LaunchedGame::PlayLesson(double seconds, const std::function<bool()>& until) {
  P::Tutorial::TutorialMain* lesson = P::Shell::PQ::Tutorial::Main();
  if (lesson == nullptr || !lesson->onProgress) return false;
  const P::Tutorial::TutorialMarker playing = lesson->index();
  const auto ended = [lesson, playing] { return !lesson->onProgress || lesson->index() != playing; };
  const auto tap = [this](Engine::Vector2 at) {
    lessonTapPoints_.push_back(at);
    player_->TapScreen(at);
  };
  const std::int64_t frames = static_cast<std::int64_t>(seconds / player_->frameSeconds());
  for (const std::int64_t start = player_->framesRun(); player_->framesRun() - start < frames && !ended();) {
    if (until && until()) return true;
    const P::Tutorial::TutorialEvent::Content* step = lesson->currentContent();
    const P::Tutorial::TutorialDialoguer* speech = lesson->dialoguer.Get();
    const std::optional<Engine::Vector2> highlight = Highlight();
    if (step != nullptr && step->phase == P::Tutorial::TutorialPhase::Dialogue && speech != nullptr &&
        speech->isWaitingForTap()) {
      lessonLines_.push_back(speech->dialogue->text());
      tap(Engine::ScriptedPlayer::ScreenCentre());
    } else if (step != nullptr && step->phase == P::Tutorial::TutorialPhase::TapSpotlight && highlight) {
      lessonTaps_ += 1;
      tap(*highlight);
    } else {
      player_->Frames(1);
    }
  }
  return ended() && P::Tutorial::TutorialMain::IsCompleteTutorial(playing);
}

bool LaunchedGame::PlayFirstLessons() {
  using P::Tutorial::TutorialMain;
  using P::Tutorial::TutorialMarker;
  for (int lesson = 0; lesson < 4 && !TutorialMain::IsCompleteTutorial(TutorialMarker::FirstUpgrade); ++lesson) {
    if (!PlayLesson()) return false;
  }
  return TutorialMain::IsCompleteTutorial(TutorialMarker::FirstUpgrade);
}

}  // namespace Testing
