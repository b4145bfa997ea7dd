/*
 * Keeps screens in the order they were last shown, fed by Process from their state reports and
 * read by Update when Escape goes down.
 */
#include "Framework/Package/UI/Legacy/UILegacyStack.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Framework/Package/UI/Legacy/BaseUI.h"

namespace Halvex::Framework::UI::Legacy {

void UILegacyStack::Process(BaseUI* target, bool isShow) {
  // Removing first prevents duplicates and moves a screen shown again to the top: A, B, then A
  // gives B, A.
  std::erase_if(uiStack, [target](const Engine::Ref<BaseUI>& ui) { return ui.Get() == target || !ui; });
  if (isShow) uiStack.emplace_back(target);
}

void UILegacyStack::Update() {
  if (!enableBack || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  // Dead references go first, or a stack of destroyed screens would not count as empty.
  std::erase_if(uiStack, [](const Engine::Ref<BaseUI>& ui) { return !ui; });
  if (uiStack.empty()) {
    Engine::Application::Quit();
    return;
  }
  // It stays on the stack until it reports itself hidden.
  const Engine::Ref<BaseUI> top = uiStack.back();
  top->OnBackButton();
}

}  // namespace Halvex::Framework::UI::Legacy
