/*
 * Mirrors the object's enabled state onto the stack through UIManager, so closing on the back key
 * needs only a deactivation.
 */
#include "Framework/Package/UI/UIObjectHandler.h"

#include "Engine/Core/GameObject.h"
#include "Framework/Package/UI/UIManager.h"

namespace Halvex::Framework::UI {

void UIObjectHandler::OnBackButton() {
  // The handler stays on the stack, so while it is on top the key press ends here and reaches
  // nothing below.
  if (!_enableBackButton) return;
  if (!_onBackButtonPressed || _onBackButtonPressed()) gameObject().SetActive(false);
}

void UIObjectHandler::OnEnable() { UIManager::Instance().AddToStack(this); }
void UIObjectHandler::OnDisable() { UIManager::Instance().RemoveFromStack(this); }
void UIObjectHandler::OnDestroy() { UIManager::Instance().RemoveFromStack(this); }

}  // namespace Halvex::Framework::UI
