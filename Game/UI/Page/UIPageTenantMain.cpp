/*
 * Moves tenant cards between the groups of the collection page and keeps the counter up to date.
 * Both updates look up the card and table row by id, do nothing when one is missing, and reorder
 * the list after a move.
 */
#include "Game/UI/Page/UIPageTenantMain.h"

#include "Game/UI/Popop/PopupTexts.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

void UIPageTenantMain::UnlockSpecificTenant(const std::string& id) {
  UIPageTenantPrefab* card = FindCard(id);
  const Row* row = TenantKind::FindRow(id);
  // An inactive marker means the card already left the locked group, so a repeated call changes
  // nothing.
  if (card == nullptr || row == nullptr || !card->marker || !card->marker->activeSelf()) return;
  Unlock(*card, *row);
  ReorderList();
}

void UIPageTenantMain::UpdateNewTenant(const std::string& id) {
  UIPageTenantPrefab* card = FindCard(id);
  Progress* record = TenantKind::Record(id);
  const Row* row = TenantKind::FindRow(id);
  if (card == nullptr || record == nullptr || row == nullptr) return;
  if (record->hasNotification) ShowNotificationIcon(true, *card, *record);
  if (card->levelBase) card->levelBase->SetActive(true);
  if (card->level) card->level->gameObject().SetActive(true);
  if (card->shardBar) card->shardBar->gameObject().SetActive(true);
  card->UseLevelledFrame(true);
  card->RefreshShardInfo();
  // An owned tenant needs only the refresh above; the steps below belong to the first time it is
  // obtained.
  if (IsIn(*card, obtainedParent)) return;

  Popop::PopupTexts::SetText(card->displayName, row->name);
  card->UseGrayscalePhoto(false);
  // A tenant granted while still locked leaves its lock behind too, and sorts by its table place.
  if (card->marker) card->marker->SetActive(false);
  card->ShowRequirementText(false);
  RestoreKey(*card);
  SetDetailTap(*card, true);
  if (Engine::Button* button = card->button.Get()) button->SetInteractable(true);
  card->RefreshLevel();
  MoveTo(*card, obtainedParent);
  ReorderList();
}

void UIPageTenantMain::OnReordered() {
  const int all = static_cast<int>(managers.size());
  // Counts the cards under obtainedParent, so a card counts once it has been moved there: 3 of 20
  // gives "3 / 20".
  const int obtained = obtainedParent ? static_cast<int>(obtainedParent->childCount()) : 0;
  Popop::PopupTexts::SetText(counter, std::to_string(obtained) + " / " + std::to_string(all));
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
