#pragma once
// Sample of the utility package: open this application's store page.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Sample::Utility {

class UtilityExample : public Engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace Halvex::Framework::Sample::Utility
