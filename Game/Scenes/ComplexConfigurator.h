#pragma once
// Points the complex at its templates, and lists the art's asset providers, once the tables are
// loaded. It stands after VornMain on
// the complex's object, so it wakes after VornMain has loaded the tables of a game scene opened
// without the loading scene; the building rows decide which roof templates exist.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::Scenes {

class ComplexConfigurator final : public Engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Scenes
