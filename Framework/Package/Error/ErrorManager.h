#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Error {

class ErrorManager : public Core::BaseManager<ErrorManager> {
 public:
  ErrorManager() = default;
};

}  // namespace Halvex::Framework::Error
