#pragma once
// The loading scene's driver.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::Loading {

class LoaderMain : public Engine::Behaviour {
 public:
  /// Frame-rate target `target` with vertical sync off.
  static void ForceFPS(int target);
};

}  // namespace Halvex::Vadozu::Pyrel::Loading
