/*
 * Fetches remote configuration on a button press and shows the sample's record on a debug tab. The
 * manager reports through a relay to OnReceiveRemoteData, which logs the keys, updates config_ and
 * then checks the maintenance and update flags. Until a record has been read, the rows show the
 * defaults: false, "test" and 10.
 */
#include "Framework/Sample/RemoteData/RemoteDataExample.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonUtility.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/RemoteData/RemoteDataManager.h"
#include "Framework/Package/Utility/UtilityManager.h"
#include "Framework/Sample/Core/HandlerRelay.h"

namespace Halvex::Framework::RemoteData::Example {

namespace {

using Core::QVR;

// Stands between the manager and the component, passing received data on through Forward.
class Relay : public IRemoteDataHandler, public Core::Example::HandlerRelay<RemoteDataExample> {
 public:
  void OnReceiveRemoteData(const RemoteDataItem& data) override { Forward(&RemoteDataExample::OnReceiveRemoteData, data); }
};

}  // namespace

void RemoteDataExample::Start() {
  // Assigned first, since the rows added by InitDebug read the manager through this pointer.
  remote = &QVR::RemoteData();
  InitDebug();
}

void RemoteDataExample::InitDebug() {
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", TAB, [this] {
    auto& relay = Core::Example::ProcessRelay<Relay>();
    // Aimed before Init, so that data delivered during the call already has a target.
    relay.AimAt(this, remote->IsInitialized());
    remote->Init(&relay);
  });
  debug.AddInspector("RemoteData State", TAB, [this] { return Core::StringFormat::ToText(remote->State()); });
  debug.AddInspector("Boolean Data", TAB, [this] { return Core::StringFormat::ToText(config_.boolValue); });
  debug.AddInspector("String Data", TAB, [this] { return config_.stringValue; });
  debug.AddInspector("Integer Data", TAB, [this] { return Core::StringFormat::ToText(config_.intValue); });
}

void RemoteDataExample::OnReceiveRemoteData(const RemoteDataItem& data) {
  QVR::Log("Remote Data Received..");
  for (const std::string& key : data.GetKeys()) {
    QVR::Log("Processing Remote Data... " + key + " => " + data.GetValue(key));
  }
  ProcessConfig(data);
  // Runs even when the record was empty or unreadable, because ProcessConfig returns normally in
  // both cases.
  CheckVersionUpdate();
}

void RemoteDataExample::ProcessConfig(const RemoteDataItem& data) {
  const std::string value = data.GetValue(CONFIG_KEY);
  if (value.empty()) return;
  // Remote text is outside input: either it reads as a whole record or the record stays.
  try {
    // Parsing goes into a fresh record that is copied over after success. Reading straight into
    // config_ could leave it half changed when a later field throws.
    TestConfig received;
    Engine::JsonUtility::FromJsonOverwrite(value, received);
    config_ = received;
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("Cannot Parse JSON Object for Config : ") + CONFIG_KEY + " (" + error.what() +
                         "); the earlier values are kept.");
  }
}

void RemoteDataExample::CheckVersionUpdate() {
  // Maintenance takes precedence: the early return keeps the player from being sent to the store
  // while the game is down.
  if (remote->IsUnderMaintenance()) {
    QVR::Log("Game Under Maintenance");
    return;
  }
  if (remote->ShouldUpdateGame()) {
    const Core::AppConfig* config = Core::AppConfig::Instance();
    // Without an AppConfig instance the current version is logged as empty text, and the store
    // page is still opened.
    QVR::Log("Update Game. Latest Version : " + remote->GetLatestVersion() +
             " Current version : " + (config != nullptr ? config->version.buildVersion : std::string()));
    QVR::Utility().VisitAppStore();
  }
}

}  // namespace Halvex::Framework::RemoteData::Example
