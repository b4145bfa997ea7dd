/*
 * Adds the facility's own parts to the shared card detail popup: the effect's description, icon
 * and value, the preview of the upgraded value, and a shop button for facilities not yet owned.
 * The value texts are computed from the row at the player's saved level, which is read afresh on
 * each call, so RefreshEffect shows a new level once it is saved.
 */
#include "Game/UI/Popop/Main/UIPopopMainFacility.h"

#include <exception>
#include <optional>
#include <string>

#include "Game/Database/TableEnum.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

int SavedLevel(const std::string& id) {
  const UserData::FacilityProgress* record = UserData::UserDataManager::GetFacilityData(id);
  // A facility without a saved record is treated as level 1.
  return record != nullptr ? record->level : 1;
}

}  // namespace

void UIPopopMainFacility::Awake() {
  CardDetailPopop::Awake();
  if (Engine::Button* button = shopButton.Get()) _shopClick = button->onClick().Add([this] { OnShop(); });
}

void UIPopopMainFacility::FillKind(const Row& row, bool owned) {
  std::optional<std::string> description;
  std::string effectName;
  try {
    // The description is read before the effect name, so it is kept if only the effect fails to
    // parse.
    description = row.GetTypeDescription();
    effectName = std::string(Database::TableEnumName(row.effectEnum()));
  } catch (const std::exception&) {
    // A row whose effect does not parse shows no effect.
  }
  PopupTexts::SetText(effect, description.value_or(""));
  if (Framework::Asset::AssetChanger* changer = effectChanger.Get()) changer->SetValue(effectName);
  PopupTexts::SetText(effectPercentage, row.GetEffectValueString(!owned, false, SavedLevel(row.id)));
  if (Engine::Button* button = shopButton.Get()) {
    button->gameObject().SetActive(!owned);
    // OnShop switches the button off, so it is enabled again for the next card.
    button->SetInteractable(true);
  }
}

void UIPopopMainFacility::RefreshEffect(const Row& row) {
  PopupTexts::SetText(effectPercentage, row.GetEffectValueString(false, false, SavedLevel(row.id)));
}

void UIPopopMainFacility::SetUpgradeTexts(const Row& row, bool on) {
  if (Engine::Text* upgrade = effectPercentageUpgrade.Get()) {
    upgrade->gameObject().SetActive(on);
    if (on) upgrade->SetText(" > " + row.GetEffectValueString(true, true, SavedLevel(row.id)));
  }
}

void UIPopopMainFacility::OnShop() {
  if (Engine::Button* button = shopButton.Get()) button->SetInteractable(false);
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  // The popup is dismissed before the page changes to the shop, and either step still runs if the
  // other's object is missing.
  if (popups != nullptr) popups->ShowPopUp(false, false, true, std::nullopt);
  if (Page::UIPageMain* panel = Shell::PQ::UI::Page::Main()) panel->OnClickPageButton(Page::UIPageMain::SHOP_PAGE);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
