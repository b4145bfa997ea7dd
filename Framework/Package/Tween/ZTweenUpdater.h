#pragma once
#include <functional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

namespace Halvex::Framework::Tween {

/// The hidden component that steps the tween pool once per frame, kept across scene loads.
class ZTweenUpdater final : public Engine::Behaviour {
 public:
  /// A new "ZTween Updater" object, kept across scene loads, that calls `updateMethod` every frame.
  static Engine::GameObject& CreateUpdater(std::function<void()> updateMethod);

  void Init(std::function<void()> updateMethod);

  std::function<void()> updater;
  bool initialized = false;

 protected:
  void Update() override;
};

}  // namespace Halvex::Framework::Tween
