#pragma once
#include <functional>

#include "Engine/Core/Math.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Tween/ZTweenEaseType.h"

namespace Engine {
class Transform;
}

namespace Halvex::Framework::Tween {

class ZTween;

/// The framework's tween service: four presets over the scale and local-move factories. Each
/// plays at once and calls `onFinish` at its end.
class TweenManager : public Core::BaseManager<TweenManager> {
 public:
  using OnFinish = std::function<void()>;

  TweenManager() = default;

  void ScaleUpBounce(Engine::Transform* transform, Engine::Vector3 from, Engine::Vector3 to, float duration,
                     OnFinish onFinish);
  void ScaleDownBounce(Engine::Transform* transform, Engine::Vector3 from, Engine::Vector3 to, float duration,
                       OnFinish onFinish);
  void MoveWithBounce(Engine::Transform* transform, Engine::Vector3 from, Engine::Vector3 to, float duration,
                      OnFinish onFinish);
  void MoveSmooth(Engine::Transform* transform, Engine::Vector3 from, Engine::Vector3 to, float duration,
                  OnFinish onFinish);

 private:
  static void Finish(ZTween* tween, OnFinish onFinish, ZTweenEaseType ease);
};

}  // namespace Halvex::Framework::Tween
