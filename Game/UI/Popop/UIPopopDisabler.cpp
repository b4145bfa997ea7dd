/*
 * Finishes a hide once its clip has played: the object goes inactive, and the shared close button
 * with it unless the popup current by then uses that button.
 */
#include "Game/UI/Popop/UIPopopDisabler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Game/Shell/BackButtonHandler.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

void UIPopopDisabler::Awake() {
  _clipEvent = Engine::ClipEventHandlers::For(gameObject()).Add(CLIP_EVENT, [this] { DisablePopop(); });
}

void UIPopopDisabler::DisablePopop() {
  UIPopupMain* manager = Shell::PQ::UI::Popop();
  Engine::Button* close = manager != nullptr ? manager->CloseButton.Get() : nullptr;
  if (close != nullptr && &close->gameObject() == &gameObject()) return;
  gameObject().SetActive(false);
  // ShowPopUp clears availableToQuit as a hide starts and the popup's own clip end sets it again;
  // the overlay's end leaves it alone.
  if (gameObject().Name() != "Overlay") {
    if (Shell::BackButtonHandler* back = Shell::PQ::Back()) back->availableToQuit = true;
  }
  if (!affectCloseButton || manager == nullptr || close == nullptr) return;
  // The close button now sits on the current popup when that popup has one; otherwise it goes.
  bool keep = false;
  // A hide resets lastPopop before its clip ends, so an id here belongs to a popup shown since,
  // for example from the queue.
  if (manager->lastPopop) {
    const auto found = manager->popops.find(*manager->lastPopop);
    keep = found != manager->popops.end() && found->second.hasCloseButton;
  }
  if (!keep) close->gameObject().SetActive(false);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
