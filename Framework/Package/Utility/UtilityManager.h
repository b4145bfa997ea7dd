#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Utility {

class UtilityManager : public Core::BaseManager<UtilityManager> {
 public:
  UtilityManager() = default;
};

}  // namespace Halvex::Framework::Utility
