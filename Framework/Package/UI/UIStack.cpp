/*
 * Orders the enabled handlers by when they were last added and passes each Escape press to the
 * last one only, so one press closes at most one handler.
 */
#include "Framework/Package/UI/UIStack.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Framework/Package/UI/UIObjectHandler.h"

namespace Halvex::Framework::UI {

void UIStack::Add(UIObjectHandler* target) {
  // With A, B on the stack, adding A again gives B, A.
  Remove(target);
  _uiStack.emplace_back(target);
}

void UIStack::Remove(UIObjectHandler* target) {
  // A target that is not there is no error, so a handler may leave on disable and again on
  // destroy.
  std::erase_if(_uiStack, [target](const Engine::Ref<UIObjectHandler>& h) { return h.Get() == target || !h; });
}

void UIStack::Reset() { _uiStack.clear(); }

void UIStack::Update() {
  if (!enableBack || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  std::erase_if(_uiStack, [](const Engine::Ref<UIObjectHandler>& h) { return !h; });
  if (_uiStack.empty()) {
    Engine::Application::Quit();
    return;
  }
  // Copied: closing the handler takes it off the stack.
  const Engine::Ref<UIObjectHandler> top = _uiStack.back();
  top->OnBackButton();
}

}  // namespace Halvex::Framework::UI
