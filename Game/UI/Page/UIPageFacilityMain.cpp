/*
 * Refreshes one facility's card after a change: it optionally grants a card, shows what the record
 * now allows, moves the card to its group and reorders the list.
 */
#include "Game/UI/Page/UIPageFacilityMain.h"

#include "Game/Shell/PyrelDebug.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

void UIPageFacilityMain::UpdateNewFacility(const std::string& id, bool addShard) {
  const Row* row = FacilityKind::FindRow(id);
  if (row == nullptr) {
    Shell::PyrelDebug::LogError("No facility row for the facility \"" + id + "\"");
    return;
  }
  // Granted before the record is read, so ownership gained here already counts below. The grant
  // also stands when the list is not built yet and the method returns early.
  if (addShard) UserData::UserDataManager::AddFacility(*row);
  UIPageFacilityPrefab* card = FindCard(id);
  if (card == nullptr) return;
  if (card->marker) card->marker->SetActive(false);
  Popop::PopupTexts::SetText(card->displayName, row->name);
  Progress* record = FacilityKind::Record(id);
  if (record != nullptr) {
    if (record->hasNotification) ShowNotificationIcon(true, *card, *record);
    card->UseGrayscalePhoto(false);
    if (card->levelBase) card->levelBase->SetActive(true);
    if (card->level) card->level->gameObject().SetActive(true);
    if (card->shardBar) card->shardBar->gameObject().SetActive(true);
    card->UseLevelledFrame(true);
    card->RefreshLevel();
    card->RefreshShardInfo();
    card->ShowRequirementText(false);
    MoveTo(*card, obtainedParent);
  } else {
    MoveTo(*card, unlockedParent);
    card->ShowRequirementText(false);
  }
  SetDetailTap(*card, record != nullptr);
  if (Engine::Button* button = card->button.Get()) button->SetInteractable(true);
  // The key must be back before the reorder, which sorts by it.
  RestoreKey(*card);
  ReorderList();
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
