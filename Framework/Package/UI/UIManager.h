#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::UI {

class UIManager : public Core::BaseManager<UIManager> {
 public:
  UIManager() = default;
};

}  // namespace Halvex::Framework::UI
