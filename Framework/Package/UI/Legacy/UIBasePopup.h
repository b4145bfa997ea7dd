#pragma once
#include "Framework/Package/UI/Legacy/BaseUI.h"

namespace Halvex::Framework::UI::Legacy {

/// A popup: on the back-key stack, over a cover; it grows in and shrinks out over 0.5 s while
/// input is blocked.
class UIBasePopup : public BaseUI {
 public:
  static constexpr float kAnimationSeconds = 0.5f;

  UIType GetUIType() const override { return UIType::Popup; }
  bool ShouldAddToUIStack() const override { return true; }
  bool ShouldUseCover() const override { return true; }
  void ShowAnimate() override;
  void HideAnimate() override;
  virtual void Close() { HideAnimate(); }

 protected:
  void OnDestroy() override;

 private:
  void EndAnimation();

  bool animating_ = false;
};

}  // namespace Halvex::Framework::UI::Legacy
