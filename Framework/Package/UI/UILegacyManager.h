#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::UI {

class UILegacyManager : public Core::BaseManager<UILegacyManager> {
 public:
  UILegacyManager() = default;
};

}  // namespace Halvex::Framework::UI
