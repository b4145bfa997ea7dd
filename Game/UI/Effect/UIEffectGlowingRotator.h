#pragma once
// Turns a glow about the view axis by a fresh random step every frame.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::UI::Effect {

class UIEffectGlowingRotator : public Engine::Behaviour {
 public:
  /// Degrees per frame, not scaled by time.
  float minSpeed = 0.0f;
  float maxSpeed = 0.0f;

 protected:
  void LateUpdate() override;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Effect
