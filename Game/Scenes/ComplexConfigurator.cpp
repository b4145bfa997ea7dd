#include "Game/Scenes/ComplexConfigurator.h"

#include "Engine/Core/GameObject.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornTemplates.h"

namespace Halvex::Vadozu::Pyrel::Scenes {

void ComplexConfigurator::Awake() {
  if (Vorn::VornMain* main = gameObject().GetComponent<Vorn::VornMain>()) Vorn::VornTemplates::ConfigureComplex(*main);
}

}  // namespace Halvex::Vadozu::Pyrel::Scenes
