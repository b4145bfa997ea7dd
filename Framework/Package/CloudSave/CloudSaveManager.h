#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::CloudSave {

class CloudSaveManager : public Core::BaseManager<CloudSaveManager> {
 public:
  CloudSaveManager() = default;
};

}  // namespace Halvex::Framework::CloudSave
