/*
 * Confirms leaving the game. The two buttons take presses only while the dialog is enabled and
 * unanswered, and the first answer locks both. No plays the cancel sound and hides the dialog
 * through the popup manager, while yes goes straight from saving to quitting without hiding
 * anything.
 */
#include "Game/UI/Popop/Dialog/UIPopopDialogQuit.h"

#include <optional>

#include "Engine/Core/Application.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

void UIPopopDialogQuit::Awake() {
  if (Engine::Button* button = yesButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnYes(); }));
  if (Engine::Button* button = noButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnNo(); }));
}

void UIPopopDialogQuit::OnEnable() { SetButtonsInteractable(true); }

// Together with OnEnable this ties the buttons to the showing, so no press is taken before the
// dialog is enabled again.
void UIPopopDialogQuit::OnDisable() { SetButtonsInteractable(false); }

void UIPopopDialogQuit::SetButtonsInteractable(bool value) {
  for (const auto* button : {&yesButton, &noButton}) {
    if (Engine::Button* target = button->Get()) target->SetInteractable(value);
  }
}

void UIPopopDialogQuit::OnYes() {
  SetButtonsInteractable(false);
  UserData::UserDataManager::Save(true);
  // The process may end right after the request: the store is flushed before it is made.
  Engine::PlayerPrefs::Save();
  Engine::Application::Quit();
}

void UIPopopDialogQuit::OnNo() {
  SetButtonsInteractable(false);
  Framework::Core::QVR::Audio().PlaySFX("button_cancel", false);
  if (UIPopupMain* popups = Shell::PQ::UI::Popop()) {
    // The flag is raised before the hide request, so the manager already sees the popup as
    // closeable when it handles it.
    popups->isCloseable = true;
    popups->ShowPopUp(false, false, true, std::nullopt);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
