/*
 * Decides whether the launch goes on, and shows a message when it does not. The clip event calls
 * Check, the remote answer arrives in OnReceiveRemoteData, and that either starts
 * LoaderMain::Loading or fills the popup and wires its button. ShowStoreFailure can come in from
 * LoaderMain and closes this path for good by marking the answer as received. Update then starts
 * the popup's idle clip and, after a store failure, counts down to the exit.
 */
#include "Game/Loading/LoaderVersionChecker.h"

#include <cstddef>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/RemoteData/GameStatusConfig.h"
#include "Framework/Package/RemoteData/RemoteDataManager.h"
#include "Framework/Package/Utility/UtilityManager.h"
#include "Game/Loading/LoaderMain.h"

namespace Halvex::Vadozu::Pyrel::Loading {

namespace {

using Framework::Core::QVR;

constexpr float kGateStart = 0.15f;

void ReplaceAll(std::string& text, std::string_view marker, const std::string& value) {
  // The search resumes behind the inserted value, so a value containing the marker cannot loop
  // forever. With "1.2" for the marker in "Version [Current]", the match is at 8 and the next
  // search starts at 11.
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
}

}  // namespace

void LoaderVersionChecker::Awake() {
  _manager = GetComponent<LoaderMain>();
  _animator = GetComponent<Engine::Animator>();
  Engine::GameObject& events = _animator ? _animator->gameObject() : gameObject();
  checkEvent_ = Engine::ClipEventHandlers::For(events).Add(CHECK_EVENT, [this] { Check(); });
}

void LoaderVersionChecker::Check() {
  // The loading animation still fires its event after a store failure; the remote service must not
  // be started then.
  if (_storeFailed) return;
  Framework::RemoteData::RemoteDataManager& remote = QVR::RemoteData();
  if (remote.IsInitialized()) {
    // The service answers once per process: a later loading scene takes the answer given.
    if (remote.GetRemoteData()) OnReceiveRemoteData(*remote.GetRemoteData());
  } else {
    remote.Init(this);
  }
  if (_manager) _manager->SetPercentage(kGateStart);
  if (Engine::GameObject* parent = BarParent()) parent->SetActive(true);
}

void LoaderVersionChecker::ChangeContent(int index) {
  // Both lists need the index, so a description never appears with the button label of another
  // message.
  if (index < 0 || static_cast<std::size_t>(index) >= descriptionTexts.size() ||
      static_cast<std::size_t>(index) >= buttonTexts.size()) {
    Engine::Log::Error("LoaderVersionChecker: no message texts at index " + std::to_string(index));
    return;
  }
  if (description) description->SetText(descriptionTexts[static_cast<std::size_t>(index)]);
  if (buttonInfo) buttonInfo->SetText(buttonTexts[static_cast<std::size_t>(index)]);
}

void LoaderVersionChecker::OnReceiveRemoteData(const Framework::RemoteData::RemoteDataItem& /*remoteData*/) {
  if (_receiveRemoteData) return;
  const Framework::RemoteData::RemoteDataManager& remote = QVR::RemoteData();
  // Maintenance is tested first and wins over an update, even when forceUpdateType is NeedUpdate.
  if (forceUpdateType == ForceUpdateType::Maintenance || remote.IsUnderMaintenance()) {
    ChangeContent(MAINTENANCE_CONTENT);
    if (button) buttonClick_ = button->onClick().Add([] { Engine::Application::Quit(); });
  } else if (forceUpdateType != ForceUpdateType::NeedUpdate && !remote.ShouldUpdateGame()) {
    if (_manager) _manager->StartCoroutine(_manager->Loading());
    _receiveRemoteData = true;
    return;
  } else {
    ChangeContent(UPDATE_CONTENT);
    if (button) buttonClick_ = button->onClick().Add([] { QVR::Utility().VisitAppStore(); });
    if (description) {
      // Works on the copy just shown by ChangeContent, so the markers in descriptionTexts stay
      // intact for another use.
      std::string text = description->text();
      ReplaceAll(text, CURRENT_MARKER, Framework::RemoteData::GameStatusConfig::CurrentVersion());
      ReplaceAll(text, LATEST_MARKER, remote.GetLatestVersion());
      description->SetText(text);
    }
  }
  ShowMessage();
  _receiveRemoteData = true;
}

void LoaderVersionChecker::ShowStoreFailure(const std::string& reason) {
  if (_storeFailed) return;
  _storeFailed = true;
  // A remote answer arriving later is dropped by its first check, so it cannot start loading or
  // replace this message.
  _receiveRemoteData = true;
  // Unscaled time keeps the countdown running even if the game's time scale is zero.
  _storeFailedAt = Engine::Time::UnscaledTime();
  Engine::Log::Error("The game cannot start: its saved data cannot be opened, and nothing was changed on disk. " +
                     reason);
  ChangeContent(STORE_FAILURE_CONTENT);
  if (button) buttonClick_ = button->onClick().Add([] { Engine::Application::Quit(STORE_FAILURE_EXIT_CODE); });
  ShowMessage();
}

void LoaderVersionChecker::ShowMessage() {
  if (Engine::GameObject* parent = BarParent()) parent->SetActive(false);
  if (popUp) popUp->gameObject().SetActive(true);
}

Engine::GameObject* LoaderVersionChecker::BarParent() const {
  // The bar's parent is switched so that whatever sits beside the bar goes with it; a bar without
  // a parent is switched itself.
  if (!_manager || !_manager->loadingBar) return nullptr;
  Engine::Transform* parent = _manager->loadingBar->transform().parent();
  return parent != nullptr ? &parent->gameObject() : &_manager->loadingBar->gameObject();
}

void LoaderVersionChecker::Update() {
  // A launch that cannot go on must end, even with no one there to press the button.
  if (_storeFailed && Engine::Time::UnscaledTime() >= _storeFailedAt + STORE_FAILURE_QUIT_SECONDS) {
    Engine::Application::Quit(STORE_FAILURE_EXIT_CODE);
  }
  // Waiting for the popup to be shown: a clip cannot start on a hidden object, and trying
  // there would use up the one start of the idle loop.
  if (_startLoopAnim || !popUp || !popUp->gameObject().activeInHierarchy()) return;
  // The idle loop waits for the opening clip to end, as playing it now would cut that clip short.
  if (popUp->IsPlaying(SHOW_CLIP)) return;
  popUp->Play(IDLE_CLIP);
  // From here on Update leaves the popup alone, so the idle clip is not restarted every frame.
  _startLoopAnim = true;
}

}  // namespace Halvex::Vadozu::Pyrel::Loading
