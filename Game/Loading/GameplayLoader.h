#pragma once
// Clones the main canvas under itself and the sync canvas at the scene root, once, when a
// scene asks it to.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/UIMain.h"

namespace Halvex::Vadozu::Pyrel::Loading {

class GameplayLoader : public Engine::Behaviour {
 public:
  /// LoadUI, the first time only.
  void Init();
  void LoadUI();

  UI::UIMain* mainUI() const { return _mainUI.Get(); }
  Times::TimesMain* timer() const { return _timer.Get(); }

 private:
  Engine::Ref<Database::DatabaseMain> _database;
  Engine::Ref<Times::TimesMain> _timer;
  Engine::Ref<UI::UIMain> _mainUI;
  Engine::Ref<Engine::Camera> _mainCamera;
  bool _initialized = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Loading
