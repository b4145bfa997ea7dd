/*
 * Sets the decorations to their starting sizes on each enable and, on confirm, replaces this popup
 * with the one named by WARNING_ID.
 */
#include "Game/UI/Popop/Main/UIPopopMainPrestige.h"

#include <optional>
#include <string>

#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

void Scale(const Engine::Ref<Engine::RectTransform>& rect, float scale) {
  if (Engine::RectTransform* target = rect.Get()) target->transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void UIPopopMainPrestige::Awake() {
  IdlingPopop::Awake();
  if (Engine::Button* button = confirmButton.Get()) _confirmClick = button->onClick().Add([this] { OnConfirm(); });
}

// The base resets first, so the three scales set here have the last word.
void UIPopopMainPrestige::ResetState() {
  IdlingPopop::ResetState();
  Scale(upgradeRect, 1.0f);
  Scale(facilityRect, 0.9f);
  Scale(incomeRect, 2.0f);
}

void UIPopopMainPrestige::OnEnable() {
  ResetState();
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(true);
}

void UIPopopMainPrestige::OnConfirm() {
  // Stays off until the next OnEnable, so one opening leads to the warning once.
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(false);
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return;
  popups->ShowPopUp(false, true, false, std::nullopt);
  // Cleared between the two calls, after this popup is hidden and before the warning is shown.
  popups->isCloseable = false;
  popups->ShowPopUp(true, true, true, std::string(WARNING_ID));
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
