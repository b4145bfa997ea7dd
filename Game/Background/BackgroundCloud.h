#pragma once
// A cloud that drifts across once: its object goes when its animation has played.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"

namespace Halvex::Vadozu::Pyrel::Background {

class BackgroundCloud : public Engine::Behaviour {
 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Animation> _animation;
};

}  // namespace Halvex::Vadozu::Pyrel::Background
