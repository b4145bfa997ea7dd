#pragma once
#include <optional>

#include "Framework/Package/CloudSave/CloudSaveBind.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"

namespace Halvex::Framework::CloudSave {

/// What the sync engine asks of its manager.
class ICloudSaveManager {
 public:
  virtual ~ICloudSaveManager() = default;

  /// A fresh snapshot of the current progress.
  virtual CloudSaveData RetrieveCloudData() = 0;
  /// What a load found for `bindMode`; none when no copy exists.
  virtual void ReceiveCloudData(const std::optional<CloudSaveData>& cloudData, CloudSaveBind bindMode) = 0;
};

}  // namespace Halvex::Framework::CloudSave
