#include "Game/Tutorial/TutorialMain.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

constexpr int kMarkerCount = static_cast<int>(EnumMemberNames(TutorialMarker{}).size());

int Key(TutorialMarker marker) { return static_cast<int>(marker); }

void TrackFunnel(const std::string& name) {
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) analytics->TrackFunnel(name);
}

bool HasMarked() {
  return std::ranges::any_of(UserDataManager::data.tutorial, [](const auto& entry) { return !entry.second; });
}

// The first lesson with a script that is stored as triggered but not completed.
std::optional<TutorialMarker> FirstMarked() {
  const Database::DatabaseMain* database = PQ::Database();
  const int lessons = database != nullptr ? static_cast<int>(database->tutorials().size()) : kMarkerCount;
  for (int marker = 0; marker < lessons; ++marker) {
    const auto found = UserDataManager::data.tutorial.find(marker);
    if (found != UserDataManager::data.tutorial.end() && !found->second) return static_cast<TutorialMarker>(marker);
  }
  return std::nullopt;
}

}  // namespace

bool TutorialMain::IsCompleteTutorial(TutorialMarker marker) {
  const auto found = UserDataManager::data.tutorial.find(Key(marker));
  return found != UserDataManager::data.tutorial.end() && found->second;
}

void TutorialMain::AddMarker(TutorialMarker marker) {
  if (UserDataManager::data.tutorial.contains(Key(marker))) return;
  UserDataManager::data.tutorial[Key(marker)] = false;
  UserDataManager::Save(false);
}

void TutorialMain::StartTutorial(TutorialMarker marker) {
  if (marker == TutorialMarker::FirstUnlock && !UserDataManager::data.tutorial.contains(Key(marker))) {
    TrackFunnel("startTutorial");
  }
  AddMarker(marker);
  if (skipTutorial) {
    HasCompleteTutorial(marker);
    return;
  }
  // Lesson scripts are not run yet: the marker stays triggered and the lesson waits.
}

bool TutorialMain::ExecuteMarkedTutorial() {
  if (!HasMarked()) return false;
  if (const std::optional<TutorialMarker> marked = FirstMarked()) StartTutorial(*marked);
  return true;
}

void TutorialMain::HasCompleteTutorial(TutorialMarker marker) {
  UserDataManager::data.tutorial[Key(marker)] = true;
  _step = -1;
  onProgress = false;
  UserDataManager::Save(true);

  switch (marker) {
    case TutorialMarker::FirstUnlock:
      TrackFunnel("tutorialBasic.unlockRoom");
      StartTutorial(TutorialMarker::FirstGacha);
      break;
    case TutorialMarker::FirstGacha:
      TrackFunnel("tutorialBasic.gachaTenant");
      if (!UserDataManager::data.tenants.empty()) {
        if (UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant()) page->EnablePage();
      }
      StartTutorial(TutorialMarker::FirstCollect);
      break;
    case TutorialMarker::FirstCollect:
      TrackFunnel("tutorialBasic.collectMoney");
      if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->SetBaseProgressSpeed(1.0f);
      StartTutorial(TutorialMarker::FirstUpgrade);
      break;
    case TutorialMarker::FirstUpgrade:
      TrackFunnel("tutorialBasic.upgradeRoom");
      if (Mission::MissionManager* missions = PQ::MissionManager()) missions->ForceResetMission(0);
      break;
    case TutorialMarker::FirstMission:
      AddMarker(TutorialMarker::AfterFirstMission);
      break;
    case TutorialMarker::FirstStaff:
      TrackFunnel("tutorialStaff");
      break;
    default:
      break;
  }

  if (onProgress) return;
  UI::Popop::UIPopupMain* popup = PQ::UI::Popop();
  const bool popupShown = popup != nullptr && popup->lastPopop.has_value();
  if (popupShown) return;
  if (ExecuteMarkedTutorial()) return;
  if (popup == nullptr) return;
  if (popup->queuedNotifKey) {
    popup->descriptionIndex = 1;
    popup->isCloseable = false;
    popup->ShowPopUp(true, true, true, std::string("Periodic"));
  } else if (!popup->nextPopopIDs.empty() && popup->nextPopopIDs.front() == "Cloudsave") {
    if (Engine::Animation* overlay = popup->OverlayAnimation.Get()) overlay->Stop();
    popup->isCloseable = false;
    popup->ShowPopUp(true, true, true, std::string("Cloudsave"));
    popup->DequeuePopUp(std::string("Cloudsave"));
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
