#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Storage {

class StorageManager : public Core::BaseManager<StorageManager> {
 public:
  StorageManager() = default;
};

}  // namespace Halvex::Framework::Storage
