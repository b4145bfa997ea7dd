/*
 * Init guards LoadUI with a flag, so repeated calls clone the canvases once; LoadUI called
 * directly has no such guard and clones again.
 */
#include "Game/Loading/GameplayLoader.h"

#include <string>

#include "Game/Shell/PrefabFactory.h"
#include "Game/Shell/PyrelConstant.h"

namespace Halvex::Vadozu::Pyrel::Loading {

void GameplayLoader::Init() {
  if (_initialized) return;
  // Set before loading, so a call arriving during LoadUI returns at once.
  _initialized = true;
  LoadUI();
}

void GameplayLoader::LoadUI() {
  _mainUI = Shell::PrefabFactory::GetClone<UI::UIMain>(std::string(Shell::PyrelConstant::UI_MAIN_PATH), &transform());
  _timer = Shell::PrefabFactory::GetClone<Times::TimesMain>(std::string(Shell::PyrelConstant::UI_SYNC_PATH), nullptr);
}

}  // namespace Halvex::Vadozu::Pyrel::Loading
