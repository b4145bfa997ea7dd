#pragma once
#include "Framework/Package/UI/Legacy/BaseUI.h"

namespace Halvex::Framework::UI::Legacy {

/// A full screen: on the back-key stack, over a cover.
class UIBaseScreen : public BaseUI {
 public:
  UIType GetUIType() const override { return UIType::Screen; }
  bool ShouldAddToUIStack() const override { return true; }
  bool ShouldUseCover() const override { return true; }
};

}  // namespace Halvex::Framework::UI::Legacy
