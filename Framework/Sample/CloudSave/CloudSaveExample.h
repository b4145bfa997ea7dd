#pragma once
// Sample of the cloud-save package: a tiny record (health and mana) saved through the package,
// and a tab that shows a copy found on the server and lets the developer take it or overwrite it.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Framework/Package/CloudSave/CloudSaveBind.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"
#include "Framework/Package/CloudSave/ICloudSaveHandler.h"

namespace Halvex::Framework::CloudSave {
class CloudSaveManager;
}

namespace Halvex::Framework::CloudSave::Example {

class CloudSaveExample : public Engine::Behaviour, public ICloudSaveHandler {
 public:
  static constexpr const char* TAB = "Example/CloudSave";
  static constexpr const char* RECEIVED_TAB = "Example/CloudSave/Received Data";

  struct CloudExampleData {
    int health = 0;
    int mana = 0;

    template <class V>
    void Reflect(V& v) {
      v("health", health);
      v("mana", mana);
    }
  };

  CloudSaveExample() = default;

  std::string GetCloudSavePreview() override;
  std::string GetCloudSaveData() override;
  void OnReceiveAutoLoadData(const CloudSaveData& serverData, CloudSaveBind bindMode) override;
  void OnCloudDataNotFound(CloudSaveBind bindMode) override;

  /// Takes (true) or overwrites (false) the server copy, then drops the received-data tab.
  void ApplyData(bool isAccept);
  const CloudExampleData& data() const { return _data; }

 protected:
  void Start() override;

 private:
  void InitDebug();
  void Init();
  void ShowLoadedData();
  void ResetDebug();

  CloudSaveManager* cloudSave = nullptr;
  CloudExampleData _data;
  CloudSaveBind _bindMode = CloudSaveBind::BindToDevice;
  CloudSaveData _serverData;
  std::string _currentDataPreview;
  std::string _serverDataPreview;
  Engine::Subscription autoSaved_;
};

}  // namespace Halvex::Framework::CloudSave::Example
