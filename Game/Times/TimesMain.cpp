/*
 * Ties the clock's sync state to play. Awake subscribes to the clock, and a state change raises
 * the main cover, lowers it or leaves it; while it is active Update returns at once, so periodic
 * saves, economy ticks and interface updates stand still. A finished sync has the offliner compute
 * the income, lowers the cover and pays the sum directly or parks it in the saved lastEarning,
 * from which CollectOfflineIncome pays it. Leaving the game stamps lastOnline, which the offliner
 * reads at the next sync.
 */
#include "Game/Times/TimesMain.h"

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/SaveRetry.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Times {

namespace {

using Framework::Time::TimeSyncState;
using Shell::PQ;
using UserData::UserDataManager;

bool TutorialStepRuns() {
  const Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main();
  return tutorial != nullptr && tutorial->onProgress;
}

void TurnIcon(Engine::GameObject* icon, float degrees) {
  if (icon == nullptr) return;
  Engine::Vector3 euler = icon->transform().localEulerAngles();
  euler.z -= degrees;
  icon->transform().SetLocalEulerAngles(euler);
}

}  // namespace

void TimesMain::Awake() {
  // A second driver destroys itself before it becomes owner, so its OnDestroy leaves
  // _isInitialized set and the first driver stays in charge.
  if (_isInitialized) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  Engine::Object::DontDestroyOnLoad(gameObject());
  auto& time = Framework::Core::QVR::Time();
  time.Init();
  _syncChanged = time.OnSyncStateChanged().Add([this](TimeSyncState state) { OnChangeSyncState(state); });
  SetCover(!time.IsTimeOnSync());
  _isInitialized = true;
  _isOwner = true;
  // Both timers start from now, so the first tick comes a second later and the first save after
  // saveDelay, not in the first frame.
  _deltaTime = static_cast<float>(Engine::Time::ScaledTime());
  _saveDeltaTime = _deltaTime;
}

void TimesMain::OnDestroy() {
  // A later driver may start once this one is gone (a new game in the same process).
  if (_isOwner) _isInitialized = false;
}

bool TimesMain::CoverShown() const {
  const Engine::GameObject* cover = mainCover.Get();
  return cover != nullptr && cover->activeSelf();
}

void TimesMain::SetCover(bool shown) {
  if (Engine::GameObject* cover = mainCover.Get()) cover->SetActive(shown);
}

void TimesMain::Update() {
  if (CoverShown()) return;
  const float now = static_cast<float>(Engine::Time::ScaledTime());
  if (now >= _saveDeltaTime + saveDelay) {
    UserDataManager::Save(false);
    _saveDeltaTime = now;
  }
  // A late frame runs one tick; the missed seconds are not replayed.
  if (!Shell::PyrelDebug::pauseTimeUpdate && now >= _deltaTime + 1.0f && !Tutorial::TutorialMain::isPaused) {
    if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->UpdatePerSecond();
    // This is the time of the last tick, not a frame length. With a tick at 10.0 and the next
    // frame at 12.4, one tick runs and the following one is due at 13.4.
    _deltaTime = now;
  }
  if (!Shell::PyrelDebug::pauseFrameUpdate) {
    if (UI::UIMain* ui = PQ::UI::Main()) ui->UpdatePerFrame();
  }
}

void TimesMain::LateUpdate() {
  const float degrees = ICON_TURN_SPEED * Engine::Time::DeltaTime();
  if (CoverShown()) TurnIcon(mainIcon.Get(), degrees);
  if (const Engine::GameObject* cover = adsCover.Get(); cover != nullptr && cover->activeSelf()) {
    TurnIcon(adsIcon.Get(), degrees);
  }
  if (Engine::GameObject* notice = saveNotice.Get()) {
    const bool failing = UserData::SaveRetry::Failing();
    if (notice->activeSelf() != failing) notice->SetActive(failing);
  }
}

void TimesMain::OnChangeSyncState(TimeSyncState state) {
  switch (state) {
    case TimeSyncState::OnSync:
      OnSyncTime();
      Shell::PyrelDebug::Log("Synced");
      break;
    case TimeSyncState::OutOfSync:
      SetCover(true);
      break;
    case TimeSyncState::FailedToSync:
      if (Shell::PyrelDebug::byPassTimeSync) {
        SetCover(false);
        break;
      }
      Shell::PyrelDebug::LogWarning("Failed to sync, try to sync again...");
      // The cover is not touched here, so held play stays held while another attempt starts a
      // second later.
      _retry = Framework::Core::GeneralCoroutine::WaitForSeconds(
          1.0f, [] { Framework::Core::QVR::Time().SyncTime(); }, true);
      break;
    case TimeSyncState::NotInitialized:
    case TimeSyncState::FetchingServerTime:
      break;
  }
}

void TimesMain::OnSyncTime() {
  TimesOffliner* away = offliner.Get();
  if (away != nullptr) away->CalculateOfflineTime();
  SetCover(false);
  const double income = away != nullptr ? away->income : 0.0;
  if (hasCollectOffline) {
    // Later resumes pay at once; an amount still waiting for its popup stays for that popup.
    if (income > 0) UserDataManager::AddMoney(income);
    return;
  }
  // What an earlier run showed in the popup but never paid is kept in the progress until paid.
  const double total = income + UserDataManager::data.lastEarning;
  if (total > 0) {
    UI::Popop::UIPopupMain* popup = PQ::UI::Popop();
    const std::int64_t seconds = away != nullptr ? away->second : 0;
    // At 119 seconds the sum is paid here and now; from 120 it goes to the popup. Without an
    // offliner the seconds count as 0, so the sum is paid directly.
    if (seconds < OFFLINE_POPUP_SECONDS || TutorialStepRuns() || popup == nullptr) {
      UserDataManager::data.lastEarning = 0;
      UserDataManager::AddMoney(total);
    } else {
      UserDataManager::data.lastEarning = total;
      if (away != nullptr) away->income = total;
      // The sum is saved before the popup opens: if the game ends before it is collected, the next
      // run adds it to its own total, so 200 left over and 300 new make 500.
      UserDataManager::Save(false);
      popup->descriptionIndex = 0;
      popup->isCloseable = false;
      popup->ShowPopUp(true, true, true, std::string("Offline Earning"));
    }
  }
  hasCollectOffline = true;
}

void TimesMain::CollectOfflineIncome(double multiplier) {
  const double pending = UserDataManager::data.lastEarning;
  if (pending <= 0) return;
  // Clearing the amount makes a repeated call pay nothing: 500 with a multiplier of 2 pays 1000,
  // then the next call finds 0 and returns.
  UserDataManager::data.lastEarning = 0;
  UserDataManager::AddMoney(pending * multiplier);
  UserDataManager::Save(false);
}

void TimesMain::ShowAdsCover(bool shown) {
  if (TimesMain* times = PQ::Times()) {
    if (Engine::GameObject* cover = times->adsCover.Get()) cover->SetActive(shown);
  }
}

void TimesMain::StampAndSave() {
  const auto& time = Framework::Core::QVR::Time();
  // Without a synchronizer the stamp is 0, which the offliner reads as no stamp and counts no time
  // away.
  UserDataManager::data.lastOnline = time.Synchronizer() != nullptr ? time.Now() : 0;
  UserDataManager::Save(false, true);
}

void TimesMain::OnApplicationPause(bool paused) {
  if (paused) StampAndSave();
}

void TimesMain::OnApplicationFocus(bool focused) {
  if (!focused) StampAndSave();
}

void TimesMain::OnApplicationQuit() { StampAndSave(); }

}  // namespace Halvex::Vadozu::Pyrel::Times
