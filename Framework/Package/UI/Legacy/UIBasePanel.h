#pragma once
#include "Framework/Package/UI/Legacy/BaseUI.h"

namespace Halvex::Framework::UI::Legacy {

/// A panel joins the back-key stack without a cover.
class UIBasePanel : public BaseUI {
 public:
  UIType GetUIType() const override { return UIType::Panel; }
  bool ShouldAddToUIStack() const override { return true; }
  /// The plain hide sequence, whatever HideAnimate a subclass gives.
  virtual void Close() { BaseUI::HideAnimate(); }
};

}  // namespace Halvex::Framework::UI::Legacy
