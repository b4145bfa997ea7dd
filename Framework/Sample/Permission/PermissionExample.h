#pragma once
// Sample of runtime permissions, shown on the external-storage read permission.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Sample::Permission {

class PermissionExample : public Engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace Halvex::Framework::Sample::Permission
