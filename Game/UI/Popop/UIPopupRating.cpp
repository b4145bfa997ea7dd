/*
 * Sends the player's answer to the feedback mail or the store and then hides the popup, or turns a
 * dismissal into a skip or a final stop. The two buttons lead to Rate, while dismissals arrive
 * through the manager's close event.
 */
#include "Game/UI/Popop/UIPopupRating.h"

#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "Game/Email/EmailMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelConstant.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

using Shell::PQ;
using UserData::UserDataManager;

void UIPopupRating::Awake() {
  if (_initialized) return;
  _initialized = true;
  IdlingPopop::Awake();
  if (Engine::Button* low = _lowStarButton.Get()) _lowClick = low->onClick().Add([this] { Rate(true); });
  if (Engine::Button* high = _highStarButton.Get()) _highClick = high->onClick().Add([this] { Rate(false); });
}

void UIPopupRating::OnEnable() {
  ResetState();
  // The subscription outlives a disable, so it is made once; if the manager is not there yet, the
  // next enable tries again.
  if (_subscribed) return;
  if (UIPopupMain* popups = PQ::UI::Popop()) {
    _closeEvent = popups->OnPopupCloseEvent.Add([this] { OnPopupClose(); });
    _subscribed = true;
  }
}

void UIPopupRating::Rate(bool isLowRate) {
  if (isLowRate) {
    PQ::Email().SendRateFeedback();
  } else {
    Engine::Application::OpenURL(Shell::PyrelConstant::GAME_LINK());
    UserDataManager::MarkRateDone();
  }
  if (UIPopupMain* popups = PQ::UI::Popop()) popups->ShowPopUp(false, false, true, std::nullopt);
}

void UIPopupRating::OnPopupClose() {
  UIPopupMain* popups = PQ::UI::Popop();
  // The event is shared by the popups, so a close counts only while this one is the last shown.
  if (popups == nullptr || popups->lastPopop != POPUP_ID) return;
  if (!UserDataManager::data.isRated) {
    // With a count of 0 or 1 the dismissal adds a skip; at 2 it ends the prompt.
    if (UserDataManager::data.skipRateCount < 2) {
      UserDataManager::AddSkipRateCount();
    } else {
      UserDataManager::MarkRateDone();
    }
  }
  popups->ShowPopUp(false, false, true, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
