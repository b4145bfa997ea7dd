#include "Game/Loading/LoaderMain.h"

#include "Engine/Core/Application.h"

namespace Halvex::Vadozu::Pyrel::Loading {

void LoaderMain::ForceFPS(int target) {
  Engine::Application::SetVSyncCount(0);
  Engine::Application::SetTargetFrameRate(target);
}

}  // namespace Halvex::Vadozu::Pyrel::Loading
