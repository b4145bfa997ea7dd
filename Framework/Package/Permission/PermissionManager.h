#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Permission {

class PermissionManager : public Core::BaseManager<PermissionManager> {
 public:
  PermissionManager() = default;
};

}  // namespace Halvex::Framework::Permission
