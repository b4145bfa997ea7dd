#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Debug {

class DebugManager : public Core::BaseManager<DebugManager> {
 public:
  DebugManager() = default;
};

}  // namespace Halvex::Framework::Debug
