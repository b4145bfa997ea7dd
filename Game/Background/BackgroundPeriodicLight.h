#pragma once
// A street or window light the sky switches on in the evening and off before dawn.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::Background {

class BackgroundPeriodicLight : public Engine::Behaviour {
 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Background
