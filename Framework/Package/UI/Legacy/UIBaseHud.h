#pragma once
#include "Framework/Package/UI/Legacy/BaseUI.h"

namespace Halvex::Framework::UI::Legacy {

/// A heads-up display: never on the back-key stack, never covered.
class UIBaseHud : public BaseUI {
 public:
  UIType GetUIType() const override { return UIType::Hud; }
};

}  // namespace Halvex::Framework::UI::Legacy
