#pragma once
#include "Framework/Package/UI/Legacy/BaseUI.h"

namespace Halvex::Framework::UI::Legacy {

/// A cover screen: drawn over everything, never on the back-key stack.
class UIBaseCover : public BaseUI {
 public:
  UIType GetUIType() const override { return UIType::Cover; }
};

}  // namespace Halvex::Framework::UI::Legacy
