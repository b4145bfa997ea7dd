/*
 * Wires the plain popup's single button to the manager, so that confirming hides the popup.
 */
#include "Game/UI/Popop/UIPopupPlain.h"

#include <optional>

#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

void UIPopupPlain::Awake() {
  if (Engine::Button* button = confirmButton.Get()) _confirmClick = button->onClick().Add([this] { OnConfirm(); });
}

void UIPopupPlain::OnEnable() {
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(true);
}

void UIPopupPlain::OnConfirm() {
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return;
  // Disabled before the hide starts, so a second tap does not ask the manager again; OnEnable
  // turns it back on at the next showing.
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(false);
  popups->isCloseable = true;
  popups->ShowPopUp(false, false, true, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
