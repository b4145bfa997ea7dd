#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Web {

class WebManager : public Core::BaseManager<WebManager> {
 public:
  WebManager() = default;
};

}  // namespace Halvex::Framework::Web
