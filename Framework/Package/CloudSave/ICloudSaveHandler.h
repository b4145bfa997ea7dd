#pragma once
#include <string>

#include "Framework/Package/CloudSave/CloudSaveBind.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"

namespace Halvex::Framework::CloudSave {

/// The game's side of cloud save: supplies the document to upload and decides about copies found.
class ICloudSaveHandler {
 public:
  virtual ~ICloudSaveHandler() = default;

  /// Asked after GetCloudSaveData each time a snapshot is built.
  virtual std::string GetCloudSavePreview() = 0;
  virtual std::string GetCloudSaveData() = 0;
  /// A copy exists for `bindMode`; answer later with ApplyServerData or OverwriteServerData.
  virtual void OnReceiveAutoLoadData(const CloudSaveData& serverData, CloudSaveBind bindMode) = 0;
  /// No copy exists for `bindMode`; it is already marked for overwriting and a save follows.
  virtual void OnCloudDataNotFound(CloudSaveBind bindMode) = 0;
};

}  // namespace Halvex::Framework::CloudSave
