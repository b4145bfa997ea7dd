/*
 * Keeps a pool of UI objects that grows only when no hidden one is left; a press wakes at most
 * one, the lowest id first.
 */
#include "Framework/Sample/UI/UIExample.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Image.h"
#include "Framework/Package/UI/UIObjectHandler.h"

namespace Halvex::Framework::Sample::UI {

void UIExample::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) SpawnObject();
}

void UIExample::SpawnObject() {
  for (const auto& object : uiObjects) {
    // The reference is tested first, as its object may have been destroyed. Such an entry is
    // skipped but still counts towards the next id.
    if (object && !object->activeSelf()) {
      object->SetActive(true);
      return;
    }
  }
  uiObjects.emplace_back(&CreateUIObject(static_cast<int>(uiObjects.size())));
}

Engine::GameObject& UIExample::CreateUIObject(int id) {
  Engine::GameObject& object = Engine::GameObject::Create("UI " + std::to_string(id), &transform());
  object.AddComponent<Engine::Image>();
  auto& handler = object.AddComponent<Framework::UI::UIObjectHandler>();
  // Captures id by value, because the callback runs long after this call.
  handler.SetOnBackButtonPressedCallback([id] {
    Engine::Log::Info("Back Button Pressed on " + std::to_string(id));
    return true;
  });
  return object;
}

}  // namespace Halvex::Framework::Sample::UI
