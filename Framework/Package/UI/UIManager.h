#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::UI {

class UIObjectHandler;

/// The UI package: forwards to the process-wide back-key stack, creating it on first use.
class UIManager : public Core::BaseManager<UIManager> {
 public:
  UIManager() = default;

  void Init() {}
  void ResetStack();
  void AddToStack(UIObjectHandler* obj);
  void RemoveFromStack(UIObjectHandler* obj);
};

}  // namespace Halvex::Framework::UI
