#include "Game/Scenes/ComplexConfigurator.h"

#include "Engine/Core/GameObject.h"
#include "Game/Art/GameArt.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornTemplates.h"

namespace Halvex::Vadozu::Pyrel::Scenes {

void ComplexConfigurator::Awake() {
  if (Vorn::VornMain* main = gameObject().GetComponent<Vorn::VornMain>()) Vorn::VornTemplates::ConfigureComplex(*main);
  // The figures' providers list the rows of the tables now loaded.
  Art::GameArt::ProvideAssets();
}

}  // namespace Halvex::Vadozu::Pyrel::Scenes
