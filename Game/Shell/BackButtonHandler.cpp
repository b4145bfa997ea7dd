/*
 * Turns a press of Escape into at most one request to the popup manager. Update first passes a row
 * of guards that drop the press without remembering it, then lastPopop decides between closing and
 * quitting.
 */
#include "Game/Shell/BackButtonHandler.h"

#include <string>

#include "Engine/Input/Input.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::Shell {

void BackButtonHandler::Update() {
  if (!Times::TimesMain::hasCollectOffline) return;
  if (const Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main(); tutorial != nullptr && tutorial->onProgress) return;
  if (Engine::Input::PointerHeld() || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  UI::Popop::UIPopupMain* popup = PQ::UI::Popop();
  if (popup == nullptr) return;

  // While a popup is current, each refusal below returns, so a blocked close never falls through
  // to the quit dialog.
  if (popup->lastPopop) {
    const std::string& id = *popup->lastPopop;
    if (id == "Offline Earning") return;
    const auto entry = popup->popops.find(id);
    // An id missing from popops counts as having no close button and no running animation, which
    // leaves isCloseable to decide.
    const bool hasCloseButton = entry != popup->popops.end() && entry->second.hasCloseButton;
    const bool playing = entry != popup->popops.end() && UI::Popop::UIPopupMain::IsPlayingMainAnimation(entry->second.popop.Get());
    if (playing) return;
    // A forced popup closes by the key only when it offers its own close button.
    if (!popup->isCloseable && !hasCloseButton) return;
    // A forced popup with its own close button arrives here with isCloseable false, so the flag is
    // raised before the close is requested.
    popup->isCloseable = true;
    popup->ShowPopUp(false, false, true, std::nullopt);
    return;
  }
  if (availableToQuit) popup->ShowPopUp(true, true, true, std::string("Quit Game"));
}

}  // namespace Halvex::Vadozu::Pyrel::Shell
