/*
 * Switches the buy button between its available and unavailable sprite and binds the tap action;
 * without the referenced image or button, both calls do nothing.
 */
#include "Game/Purchase/PurchaseBaseUI.h"

#include <utility>

namespace Halvex::Vadozu::Pyrel::Purchase {

void PurchaseBaseUI::UpdateButtonAsset(bool available) {
  if (Engine::Image* image = buttonImage.Get()) image->SetSprite(buttonAsset[available ? 0 : 1]);
}

void PurchaseBaseUI::SetClick(std::function<void()> onClick) {
  Engine::Button* target = button.Get();
  if (target == nullptr) return;
  _click = target->onClick().Add(std::move(onClick));
}

}  // namespace Halvex::Vadozu::Pyrel::Purchase
