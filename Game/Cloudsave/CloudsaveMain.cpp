#include "Game/Cloudsave/CloudsaveMain.h"

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Render/Animation.h"
#include "Engine/Storage/AsideKey.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Game/Cloudsave/CloudsaveHandler.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/ProgressLimits.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Cloudsave {

namespace {

using Framework::CloudSave::CloudSaveBind;
using Framework::CloudSave::CloudSaveData;
using Framework::Core::QVR;
using Framework::Parser::JSONParser;
using Shell::PQ;
using UserData::VornProgress;

/// The game's document of a snapshot; none, with the reason, when it is missing, too long to be
/// a saved game, or not a readable progress object.
std::optional<VornProgress> Parse(const CloudSaveData& snapshot, std::string* reason) {
  const std::optional<std::string>& text = snapshot.CloudData();
  if (!text || text->empty()) {
    *reason = "it holds no saved progress";
    return std::nullopt;
  }
  if (text->size() > UserData::ProgressLimits::MAX_DOCUMENT_BYTES) {
    *reason = "its " + std::to_string(text->size()) + " bytes are more than any saved game";
    return std::nullopt;
  }
  try {
    if (!JSONParser::FromJSON(*text).is_object()) {
      *reason = "its progress is not a JSON object";
      return std::nullopt;
    }
    return JSONParser::FromJSON<VornProgress>(*text);
  } catch (const std::exception& error) {
    *reason = error.what();
    return std::nullopt;
  }
}

/// Keeps `text` under a fresh key starting with `prefix`; the key.
std::string KeepAside(const std::string& prefix, const std::string& text) {
  const std::string key = Engine::AsideKey::FreePrefsKey(prefix);
  Engine::PlayerPrefs::SetString(key, text);
  Engine::PlayerPrefs::Save();
  return key;
}

/// The server's progress replaces this device's, which is kept aside, and the game starts again with it.
void TakeServerCopy(CloudSaveBind bind, VornProgress&& progress) {
  const std::string key = KeepAside(CloudsaveMain::REPLACED_LOCAL_KEY, CloudsaveMain::SavedProgress());
  Shell::PyrelDebug::Log("The progress on this device was replaced by the server copy and kept under \"" + key + "\"");
  QVR::CloudSave().ApplyServerData(bind);
  if (!progress.version) progress.version = CloudsaveMain::UNKNOWN_VERSION;
  Shell::PyrelDebug::ResetAll(std::optional<VornProgress>(std::move(progress)));
  // The reset deleted the stored progress; the copy taken is stored before anything can stop the game.
  UserData::UserDataManager::SaveToStore(false);
}

}  // namespace

std::string CloudsaveMain::SavedProgress() { return UserData::UserDataManager::data.Serialize(); }

void CloudsaveMain::Start() {
  QVR::Account().Init();
  QVR::CloudSave().Init(&CloudsaveHandler::Instance());
  // A copy that came while no game scene stood still waits for the player.
  if (serverData && QVR::CloudSave().IsDecisionPending(serverBind)) OnReceiveAutoLoadData(CloudSaveData(*serverData), serverBind);
}

void CloudsaveMain::OnCloudDataNotFound(CloudSaveBind /*bindMode*/) { Shell::PyrelDebug::Log("Cloud Data is not found"); }

std::optional<VornProgress> CloudsaveMain::ServerProgress() {
  if (!serverData) return std::nullopt;
  std::string reason;
  return Parse(*serverData, &reason);
}

void CloudsaveMain::OnReceiveAutoLoadData(const CloudSaveData& data, CloudSaveBind bindMode) {
  serverData = data;
  serverBind = bindMode;
  std::string reason;
  if (!Parse(data, &reason)) {
    // No usable copy: the local progress stays and goes up, the server's text stays here.
    const std::string key = KeepAside(UNREADABLE_KEY, data.Serialize());
    Engine::Log::Error("The cloud copy of the saved progress cannot be used (" + reason +
                       "); the progress on this device is kept and the copy was kept under \"" + key + "\"");
    serverData.reset();
    QVR::CloudSave().OverwriteServerData(bindMode);
    return;
  }
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  // The login popup that led here gives way to the choice.
  if (popups->lastPopop == ACCOUNT_POPUP_ID) popups->ShowPopUp(false, true, false, std::nullopt);
  OfferChoice();
}

void CloudsaveMain::OfferChoice() {
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  // A newer copy of a choice already up or waiting replaces its data, not its place.
  if (popups->lastPopop == POPUP_ID) return;
  for (const std::string& queued : popups->nextPopopIDs) {
    if (queued == POPUP_ID) return;
  }
  const Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main();
  if (!popups->IsPopupDisable() || (tutorial != nullptr && tutorial->onProgress)) {
    popups->EnqueuePopUp(POPUP_ID, 0, {});
    return;
  }
  if (Engine::Animation* overlay = popups->OverlayAnimation.Get()) overlay->Stop();
  popups->isCloseable = false;
  popups->ShowPopUp(true, true, true, std::string(POPUP_ID));
}

void CloudsaveMain::ApplyData(bool isAccept) {
  if (!serverData) return;
  const CloudSaveBind bind = serverBind;
  if (!isAccept) {
    const std::string key = KeepAside(DECLINED_SERVER_KEY, serverData->Serialize());
    Shell::PyrelDebug::Log("The server copy was declined and kept under \"" + key + "\"");
    serverData.reset();
    QVR::CloudSave().OverwriteServerData(bind);
    return;
  }
  std::optional<VornProgress> progress = ServerProgress();
  if (!progress) return;
  serverData.reset();
  // The reload takes the popup away; the click that chose must end first.
  auto taken = std::make_shared<VornProgress>(std::move(*progress));
  Framework::Core::GeneralCoroutine::CallNextFrame([bind, taken] { TakeServerCopy(bind, std::move(*taken)); });
}

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
