#pragma once
// Sample of error reporting: start the service, then raise an error it reports.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Sample::Error {

class ErrorExample : public Engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace Halvex::Framework::Sample::Error
