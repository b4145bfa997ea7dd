#pragma once
// Sample of the back-key stack: each space-bar press shows an interface object (reusing a hidden
// one before making a new one), and the back key hides the topmost again.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Halvex::Framework::Sample::UI {

class UIExample : public Engine::Behaviour {
 public:
  /// The spawned objects, by id.
  std::vector<Engine::Ref<Engine::GameObject>> uiObjects;

  void SpawnObject();
  Engine::GameObject& CreateUIObject(int id);

 protected:
  void Update() override;
};

}  // namespace Halvex::Framework::Sample::UI
