/*
 * Sends a player who is short of gems to the purchase list, by closing this dialog and opening the
 * list through the popup manager.
 */
#include "Game/UI/Popop/Dialog/UIPopopDialogPurchase.h"

#include <optional>
#include <string>

#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

void UIPopopDialogPurchase::Awake() {
  if (Engine::Button* button = buyButton.Get()) _buyClick = button->onClick().Add([this] { OnBuy(); });
}

void UIPopopDialogPurchase::OnEnable() {
  if (Engine::Button* button = buyButton.Get()) button->SetInteractable(true);
}

void UIPopopDialogPurchase::OnBuy() {
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return;
  // The button stays off until the next OnEnable, so a quick second press can't request the list
  // twice.
  if (Engine::Button* button = buyButton.Get()) button->SetInteractable(false);
  popups->ShowPopUp(false, true, false, std::nullopt);
  popups->ShowPopUp(true, true, true, std::string(PURCHASE_LIST_ID));
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
