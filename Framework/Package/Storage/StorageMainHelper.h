#pragma once
#include "Framework/Package/Storage/StorageHelper.h"

namespace Halvex::Framework::Storage {

/// The manager's queue: each submission waits for the store to be Ready and starts the run
/// unless one is already going, which then picks the task up.
class StorageMainHelper : public StorageHelper {
 public:
  void StartProcessing() override;
  void CompleteProcess() override;
};

}  // namespace Halvex::Framework::Storage
