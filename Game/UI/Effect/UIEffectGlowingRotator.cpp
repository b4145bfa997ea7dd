#include "Game/UI/Effect/UIEffectGlowingRotator.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"

namespace Halvex::Vadozu::Pyrel::UI::Effect {

void UIEffectGlowingRotator::LateUpdate() {
  Engine::Vector3 angles = transform().localEulerAngles();
  // Kept within a turn so that a long session does not wear away the angle's precision.
  angles.z = std::fmod(angles.z + Engine::Random::Range(minSpeed, maxSpeed), 360.0f);
  transform().SetLocalEulerAngles(angles);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Effect
