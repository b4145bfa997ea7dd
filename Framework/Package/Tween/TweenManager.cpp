/*
 * Turns four fixed presets into configured tweens. Each preset has ZTweenManager build a scale or
 * local-move tween, then passes the result to Finish together with the caller's callback and the
 * preset's ease. No state is kept here.
 */
#include "Framework/Package/Tween/TweenManager.h"

#include <utility>

#include "Framework/Package/Tween/ZTweenManager.h"

namespace Halvex::Framework::Tween {

// Ends nothing itself: it attaches the callback and ease to a tween that was just created. When
// there is no tween, an empty callback is simply skipped.
void TweenManager::Finish(ZTween* tween, OnFinish onFinish, ZTweenEaseType ease) {
  if (tween == nullptr) {
    // The pool is exhausted: the factory has put the target on its end value, so the caller's
    // continuation runs now rather than never.
    if (onFinish) onFinish();
    return;
  }
  // Both are set after creation because ZTween::Initialize clears the callbacks and resets the
  // ease to LINEAR.
  tween->SetOnFinish(std::move(onFinish)).SetEaseType(ease);
}

void TweenManager::ScaleUpBounce(Engine::Transform* transform, Engine::Vector3 from, Engine::Vector3 to,
                                 float duration, OnFinish onFinish) {
  Finish(ZTweenManager::ScaleLocalScale(transform, from, to, duration, true), std::move(onFinish),
         ZTweenEaseType::EASE_OUT_BACK);
}

void TweenManager::ScaleDownBounce(Engine::Transform* transform, Engine::Vector3 from, Engine::Vector3 to,
                                   float duration, OnFinish onFinish) {
  Finish(ZTweenManager::ScaleLocalScale(transform, from, to, duration, true), std::move(onFinish),
         ZTweenEaseType::EASE_IN_BACK);
}

void TweenManager::MoveWithBounce(Engine::Transform* transform, Engine::Vector3 from, Engine::Vector3 to,
                                  float duration, OnFinish onFinish) {
  Finish(ZTweenManager::MoveLocalPosition(transform, from, to, duration, true), std::move(onFinish),
         ZTweenEaseType::EASE_OUT_BACK);
}

void TweenManager::MoveSmooth(Engine::Transform* transform, Engine::Vector3 from, Engine::Vector3 to, float duration,
                              OnFinish onFinish) {
  Finish(ZTweenManager::MoveLocalPosition(transform, from, to, duration, true), std::move(onFinish),
         ZTweenEaseType::EASE_IN_BACK);
}

}  // namespace Halvex::Framework::Tween
