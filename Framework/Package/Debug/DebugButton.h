#pragma once
#include <functional>
#include <string>

#include "Framework/Package/Debug/DebugUI.h"

namespace Halvex::Framework::Debug {

/// A labelled button; a tap runs its action.
class DebugButton : public DebugUI {
 public:
  void Init(const std::string& Caption, std::function<void()> OnClickCallback);
  /// Bound to the button widget's click.
  void Click();

 private:
  std::function<void()> clickCallback;
};

}  // namespace Halvex::Framework::Debug
