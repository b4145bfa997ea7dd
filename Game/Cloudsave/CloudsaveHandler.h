#pragma once
// Cloud save's handler for the whole process. The service keeps its handler for good, while the
// chooser lives and dies with the game scene (an accepted copy reloads it); this forwards each
// call to the scene's CloudsaveMain. A copy that arrives between scenes waits in
// CloudsaveMain::serverData for the next one.
#include <string>

#include "Framework/Package/CloudSave/ICloudSaveHandler.h"

namespace Halvex::Vadozu::Pyrel::Cloudsave {

class CloudsaveHandler final : public Framework::CloudSave::ICloudSaveHandler {
 public:
  static CloudsaveHandler& Instance();

  std::string GetCloudSavePreview() override;
  std::string GetCloudSaveData() override;
  void OnReceiveAutoLoadData(const Framework::CloudSave::CloudSaveData& serverData,
                             Framework::CloudSave::CloudSaveBind bindMode) override;
  void OnCloudDataNotFound(Framework::CloudSave::CloudSaveBind bindMode) override;
};

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
