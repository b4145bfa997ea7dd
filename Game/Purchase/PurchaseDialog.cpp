/*
 * Shows the text for the popup context's description index and decides when the confirm button can
 * be pressed. Enabling the dialog or calling RefreshDescription restarts the wait; Update counts
 * it only while the button is locked and unlocks it at the limit. Confirming locks the button and
 * closes the popup.
 */
#include "Game/Purchase/PurchaseDialog.h"

#include <optional>

#include "Engine/Core/Time.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

using Shell::PQ;

void PurchaseDialog::Awake() {
  if (Engine::Button* button = confirmButton.Get()) _confirmClick = button->onClick().Add([this] { OnConfirm(); });
}

void PurchaseDialog::OnEnable() {
  _waited = 0;
  RefreshDescription();
}

void PurchaseDialog::Update() {
  Engine::Button* button = confirmButton.Get();
  if (button == nullptr || button->interactable()) return;
  // Unscaled time keeps the wait running while the game's time scale is zero.
  _waited += Engine::Time::UnscaledDeltaTime();
  if (_waited >= ANSWER_LIMIT_SECONDS) Offer(true);
}

void PurchaseDialog::RefreshDescription() {
  const UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  // Without a popup context the purchase counts as under way, so the button stays locked until the
  // time limit.
  const int index = popups != nullptr ? popups->descriptionIndex : UNDER_WAY;
  if (Engine::Text* text = description.Get()) {
    text->SetText(index >= 0 && static_cast<std::size_t>(index) < descriptionTexts.size()
                      ? descriptionTexts[static_cast<std::size_t>(index)]
                      : std::string());
  }
  _waited = 0;
  // An index without a text shows an empty description but still offers the button.
  Offer(index != UNDER_WAY);
}

void PurchaseDialog::Offer(bool offer) {
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(offer);
}

void PurchaseDialog::OnConfirm() {
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  Offer(false);
  popups->isCloseable = true;
  popups->ShowPopUp(false, false, true, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::Purchase
