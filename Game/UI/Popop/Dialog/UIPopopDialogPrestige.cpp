/*
 * Asks the player to confirm a rank-up. Each showing works out the next rank from the saved one
 * and shows the tenant and facility rewards only if the tables list an unlock there. Either answer
 * first locks both buttons, then marks the popup closeable and requests the hide; only yes goes on
 * to raise the rank.
 */
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestige.h"

#include <optional>

#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

using Shell::PQ;

void UIPopopDialogPrestige::Awake() {
  IdlingPopop::Awake();
  if (Engine::Button* button = yesButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnYes(); }));
  if (Engine::Button* button = noButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnNo(); }));
}

void UIPopopDialogPrestige::OnEnable() {
  ResetState();
  SetButtonsInteractable(true);
  const auto& rank = UserData::UserDataManager::data.rank;
  // A save without a rank record counts as level 0, so the lookup uses rank 1; a saved level of 4
  // looks up rank 5.
  const int next = (rank ? rank->level : 0) + 1;
  Database::DatabaseMain* tables = PQ::Database();
  // Without tables both flags are false, so both reward objects are hidden instead of keeping the
  // state of an earlier showing.
  const bool tenants = tables != nullptr && !tables->queries().GetTenantUnlockedAtRank(next).empty();
  const bool facilities = tables != nullptr && !tables->queries().GetFacilityUnlockedAtRank(next).empty();
  if (Engine::GameObject* reward = tenantReward.Get()) reward->SetActive(tenants);
  if (Engine::GameObject* reward = facilityReward.Get()) reward->SetActive(facilities);
}

void UIPopopDialogPrestige::SetButtonsInteractable(bool value) {
  for (const auto* button : {&yesButton, &noButton}) {
    if (Engine::Button* target = button->Get()) target->SetInteractable(value);
  }
}

void UIPopopDialogPrestige::OnYes() {
  SetButtonsInteractable(false);
  if (UIPopupMain* popups = PQ::UI::Popop()) {
    popups->isCloseable = true;
    popups->ShowPopUp(false, true, true, std::nullopt);
  }
  // This runs even when there is no popup manager to hide the dialog. The buttons are already off,
  // so a second press can't raise the rank twice.
  UserData::UserDataManager::UpgradeRank(1);
}

void UIPopopDialogPrestige::OnNo() {
  SetButtonsInteractable(false);
  if (UIPopupMain* popups = PQ::UI::Popop()) {
    popups->isCloseable = true;
    popups->ShowPopUp(false, false, true, std::nullopt);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
