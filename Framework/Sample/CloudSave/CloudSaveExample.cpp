/*
 * Shows a cloud save round trip for a small record that holds a health value. Init hands the
 * manager a relay instead of the sample itself, and the manager's requests for the current
 * document and its news of a server copy pass through that relay. When a server copy arrives, its
 * preview and the local one are put on a separate tab with two buttons. ApplyData carries out the
 * decision and closes that tab.
 */
#include "Framework/Sample/CloudSave/CloudSaveExample.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonUtility.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Sample/Core/HandlerRelay.h"

namespace Halvex::Framework::CloudSave::Example {

namespace {

using Core::QVR;

// Once the sample is gone the relay answers with the sample's last document, so a later save
// never uploads an empty one over the server's copy.
class Relay : public ICloudSaveHandler, public Core::Example::HandlerRelay<CloudSaveExample> {
 public:
  // Refreshes the stored text on each request while a sample is there. What remains afterwards is
  // the answer to the last request, not the last state: if health was 40 when asked and then moved
  // to 70 without another request, the text still says 40. GetCloudSaveData works the same way.
  std::string GetCloudSavePreview() override {
    if (CloudSaveExample* sample = Target()) lastPreview_ = sample->GetCloudSavePreview();
    return lastPreview_;
  }
  std::string GetCloudSaveData() override {
    if (CloudSaveExample* sample = Target()) lastData_ = sample->GetCloudSaveData();
    return lastData_;
  }
  void OnReceiveAutoLoadData(const CloudSaveData& serverData, CloudSaveBind bindMode) override {
    Forward(&CloudSaveExample::OnReceiveAutoLoadData, serverData, bindMode);
  }
  void OnCloudDataNotFound(CloudSaveBind bindMode) override { Forward(&CloudSaveExample::OnCloudDataNotFound, bindMode); }

 private:
  std::string lastPreview_;
  std::string lastData_;
};

}  // namespace

void CloudSaveExample::Start() {
  cloudSave = &QVR::CloudSave();
  InitDebug();
}

void CloudSaveExample::InitDebug() {
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", TAB, [this] { Init(); });
  debug.AddInspector("State", TAB, [this] { return Core::StringFormat::ToText(cloudSave->State()); });
  // Health is a whole number, so the cast drops the fraction: 42.9 is stored as 42, and the slider
  // then reads back 42.
  debug.AddSlider(
      "Health", TAB, [this] { return static_cast<float>(_data.health); },
      [this](float value) { _data.health = static_cast<int>(value); }, 0.0f, 100.0f);
  debug.AddInspector("Cloud Preview", TAB, [this] { return GetCloudSavePreview(); });
  debug.AddInspector("Cloud Data", TAB, [this] { return Engine::JsonUtility::ToJson(_data); });
  // Captures nothing of the sample and reaches the account manager through QVR when pressed.
  debug.AddButton("Login to Facebook", TAB, [] {
    QVR::Account().Init();
    QVR::Account().Login(Account::Vendor::Facebook, nullptr);
  });
}

void CloudSaveExample::Init() {
  auto& relay = Core::Example::ProcessRelay<Relay>();
  // Aimed before Init so that a callback made during Init already finds this sample. IsInitialized
  // is also read at this point, so the relay learns the state from before this call.
  relay.AimAt(this, cloudSave->IsInitialized());
  cloudSave->Init(&relay);
  // A further press of Init replaces the stored result of the earlier Add.
  autoSaved_ = cloudSave->OnAutoSaved().Add([] { Engine::Log::Info("Game is Auto Saved"); });
}

std::string CloudSaveExample::GetCloudSavePreview() { return "Health : " + std::to_string(_data.health); }

std::string CloudSaveExample::GetCloudSaveData() { return Engine::JsonUtility::ToJson(_data); }

void CloudSaveExample::OnReceiveAutoLoadData(const CloudSaveData& serverData, CloudSaveBind bindMode) {
  _serverData = serverData;
  _bindMode = bindMode;
  // Both previews are kept as text from the moment of arrival. If health was 30 then, the tab goes
  // on showing "Health : 30" while the slider moves on, so the comparison does not shift before a
  // decision.
  _currentDataPreview = GetCloudSavePreview();
  _serverDataPreview = serverData.CloudPreview().value_or(std::string());
  ShowLoadedData();
}

// Without a server copy there is nothing to choose between, so no tab is opened and the local
// record stays as it is.
void CloudSaveExample::OnCloudDataNotFound(CloudSaveBind) {}

void CloudSaveExample::ShowLoadedData() {
  auto& debug = QVR::Debug();
  // A second copy before a decision replaces the rows of the first.
  debug.RemoveTab(RECEIVED_TAB);
  auto owned = debug.OwnedBy(this);
  debug.AddInspector("Bind Mode", RECEIVED_TAB, [this] { return Core::StringFormat::ToText(_bindMode); });
  debug.AddInspector("Current Preview", RECEIVED_TAB, [this] { return _currentDataPreview; });
  debug.AddInspector("Server Preview", RECEIVED_TAB, [this] { return _serverDataPreview; });
  debug.AddButton("Apply Server Data", RECEIVED_TAB, [this] { ApplyData(true); });
  debug.AddButton("Overwrite Server Data", RECEIVED_TAB, [this] { ApplyData(false); });
}

// Either choice is passed to the package as one call, and the tab is closed afterwards so the same
// copy cannot be answered twice.
void CloudSaveExample::ApplyData(bool isAccept) {
  if (isAccept) {
    // The record takes the server's values before the package schedules its save of them. The
    // server's document is outside input: a text that is not this record leaves it as it was.
    try {
      Engine::JsonUtility::FromJsonOverwrite(_serverData.CloudData().value_or(std::string()), _data);
    } catch (const std::exception& error) {
      Engine::Log::Warning(std::string("The server's cloud data is not a sample record (") + error.what() +
                           "); the local values are kept.");
    }
    cloudSave->ApplyServerData();
  } else {
    cloudSave->OverwriteServerData();
  }
  ResetDebug();
}

// ApplyData reaches this from a button on the very tab being removed, so it is the last step there
// and nothing after it relies on those rows.
void CloudSaveExample::ResetDebug() { QVR::Debug().RemoveTab(RECEIVED_TAB); }

}  // namespace Halvex::Framework::CloudSave::Example
