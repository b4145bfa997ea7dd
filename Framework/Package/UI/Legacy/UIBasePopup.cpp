#include "Framework/Package/UI/Legacy/UIBasePopup.h"

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Tween/ZTweenManager.h"

namespace Halvex::Framework::UI::Legacy {

using Tween::ZTweenEaseType;
using Tween::ZTweenManager;

void UIBasePopup::EndAnimation() {
  animating_ = false;
  BlockInput(false);
}

void UIBasePopup::ShowAnimate() {
  BlockInput(true);
  animating_ = true;
  Show();
  Engine::Transform& t = transform();
  t.SetLocalScale({0, 0, 0});
  Tween::ZTween* tween = ZTweenManager::ScaleLocalScale(&t, {0, 0, 0}, {1, 1, 1}, kAnimationSeconds, true);
  // Without a free tween the popup already stands at full size.
  if (tween == nullptr) {
    EndAnimation();
    return;
  }
  tween->SetEaseType(ZTweenEaseType::EASE_OUT_BACK).SetOnFinish([this] { EndAnimation(); });
}

void UIBasePopup::HideAnimate() {
  BlockInput(true);
  animating_ = true;
  Tween::ZTween* tween =
      ZTweenManager::ScaleLocalScale(&transform(), {1, 1, 1}, {0, 0, 0}, kAnimationSeconds, true);
  const auto done = [this] {
    Hide();
    EndAnimation();
  };
  if (tween == nullptr) {
    done();
    return;
  }
  tween->SetEaseType(ZTweenEaseType::EASE_IN_BACK).SetOnFinish(done);
}

void UIBasePopup::OnDestroy() {
  // The tween goes with the popup and its finish never runs: release the input here, or the
  // blocker would stay up for good.
  if (animating_) EndAnimation();
}

}  // namespace Halvex::Framework::UI::Legacy
