/*
 * Switches the object on or off before reporting the new state; the animated forms here block
 * input, do the same and release it within one call.
 */
#include "Framework/Package/UI/Legacy/BaseUI.h"

#include "Engine/Core/GameObject.h"

namespace Halvex::Framework::UI::Legacy {

void BaseUI::Show() {
  gameObject().SetActive(true);
  ChangeState(true);
}

void BaseUI::Hide() {
  gameObject().SetActive(false);
  ChangeState(false);
}

void BaseUI::ShowAnimate() {
  BlockInput(true);
  Show();
  BlockInput(false);
}

void BaseUI::HideAnimate() {
  BlockInput(true);
  Hide();
  BlockInput(false);
}

}  // namespace Halvex::Framework::UI::Legacy
