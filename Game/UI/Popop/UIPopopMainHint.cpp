/*
 * Fills the hint whenever its object is activated, with the building index held by UIPopupMain,
 * and hides it through that manager on confirm.
 */
#include "Game/UI/Popop/UIPopopMainHint.h"

#include <cstddef>
#include <optional>
#include <string>

#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

void UIPopopMainHint::Awake() {
  IdlingPopop::Awake();
  if (Engine::Button* button = confirmButton.Get()) _confirmClick = button->onClick().Add([this] { OnConfirm(); });
}

void UIPopopMainHint::ResetState() {
  IdlingPopop::ResetState();
  if (Engine::RectTransform* rect = spriteRect.Get()) {
    rect->transform().SetLocalEulerAngles({});
    rect->SetAnchoredPosition({432.05f, -87.892f});
  }
}

void UIPopopMainHint::OnEnable() {
  ResetState();
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(true);
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  const int building = popups != nullptr ? popups->building : -1;
  const auto& buildings = UserData::UserDataManager::data.buildings;
  std::string name;
  // An index outside the list, or -1 when there is no manager, leaves the name empty: with 3
  // buildings, index 3 gives just "Vorn ".
  if (building >= 0 && static_cast<std::size_t>(building) < buildings.size()) name = buildings[static_cast<std::size_t>(building)].name;
  if (Engine::Text* text = vornName.Get()) text->SetText("Vorn " + name);
}

void UIPopopMainHint::OnConfirm() {
  // The hide below names no id and so takes whichever popup is current; a second tap during the
  // clip could otherwise close one just released from the queue.
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(false);
  if (UIPopupMain* popups = Shell::PQ::UI::Popop()) popups->ShowPopUp(false, false, true, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
