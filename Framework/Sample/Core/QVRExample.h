#pragma once
// The sample scene host: when it starts it adds the sample of most packages to its own scene
// object, so one scene shows one debug-panel tab per package.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Core::Example {

class QVRExample : public Engine::Behaviour {
 public:
  QVRExample() = default;

 protected:
  void Start() override;
};

}  // namespace Halvex::Framework::Core::Example
