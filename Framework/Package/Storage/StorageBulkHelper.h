#pragma once
#include <utility>

#include "Framework/Package/Storage/StorageHelper.h"

namespace Halvex::Framework::Storage {

/// The queue of one bulk task: its outcome is one of the three bulk callbacks.
class StorageBulkHelper : public StorageHelper {
 public:
  StorageBulkHelper(OnStorageCallback onBulkComplete, OnStorageFailed onBulkFailed, OnStorageCallback onBulkPartial)
      : _onComplete(std::move(onBulkComplete)), _onFailed(std::move(onBulkFailed)), _onPartial(std::move(onBulkPartial)) {}

  void StartProcessing() override;
  void CompleteProcess() override;

 private:
  OnStorageCallback _onComplete;
  OnStorageFailed _onFailed;
  OnStorageCallback _onPartial;
};

}  // namespace Halvex::Framework::Storage
