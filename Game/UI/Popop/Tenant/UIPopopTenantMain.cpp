/*
 * Fills the tenant-specific part of the card detail popup. FillKind writes the length of stay, the
 * effect block and either the biography or the hint; FillEffect can also run alone through
 * RefreshEffect, for the numbers that depend on level. SetUpgradeTexts adds or hides the next
 * level's values beside the current ones. Levels come from the user data, rarity multipliers and
 * facility names from the database, and a missing source falls back to a default.
 */
#include "Game/UI/Popop/Tenant/UIPopopTenantMain.h"

#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>

#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Tenant {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void ShowText(const Engine::Ref<Engine::Text>& label, bool shown) {
  if (Engine::Text* target = label.Get()) target->gameObject().SetActive(shown);
}

// The parallel slot lists may differ in length; a list without this slot gives null and the caller
// skips that text.
template <class T>
const Engine::Ref<T>* At(const std::vector<Engine::Ref<T>>& list, std::size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

// A tenant without a saved record counts as level 1.
int SavedLevel(const std::string& id) {
  const UserData::TenantProgress* record = UserData::UserDataManager::GetTenantData(id);
  return record != nullptr ? record->level : 1;
}

}  // namespace

// Adds no sign itself; callers put "+" or " > " in front. 0.1 gives "10.00%".
std::string UIPopopTenantMain::PercentText(float fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(fraction) * 100.0);
  return text;
}

float UIPopopTenantMain::RarityMultiplier(const Row& row) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  if (database == nullptr) return 0.0f;
  try {
    // A negative rarity turns into a huge index in this cast and so also ends in the 0 fallback.
    const auto index = static_cast<std::size_t>(row.rarityEnum());
    return index < database->tenantRarities().size() ? database->tenantRarities()[index].effectMultiplier : 0.0f;
  } catch (const std::exception&) {
    return 0.0f;
  }
}

void UIPopopTenantMain::FillKind(const Row& row, bool owned) {
  PopupTexts::SetText(durationInfo, Shell::Formatter::SecondToLongTime(static_cast<float>(row.lifetime)));
  FillEffect(row, owned);
  Show(biodata, owned);
  Show(biodataLocked, !owned);
  // Without ownership only the hint is written, and the three localized biography texts keep their
  // previous ids.
  if (!owned) {
    PopupTexts::SetText(mottoText, MET_TEXT);
    return;
  }
  for (const auto* text : {&jobTitle, &hobby, &motto}) {
    if (Framework::Localization::LocalizationObject* target = text->Get()) target->SetStringID(row.id);
  }
}

void UIPopopTenantMain::FillEffect(const Row& row, bool owned) {
  const float multiplier = owned ? row.effectValue() : RarityMultiplier(row);
  PopupTexts::SetText(effectMultiplier, PopupTexts::NumberText(multiplier) + "x");
  const Database::DatabaseMain* database = Shell::PQ::Database();
  const int level = owned ? SavedLevel(row.id) : 1;
  // The widget slots set the limit: slots past the tenant's cards are hidden through their parent
  // object, and cards past the slots are not shown.
  for (std::size_t k = 0; k < facilityChangers.size(); ++k) {
    Framework::Asset::AssetChanger* changer = facilityChangers[k].Get();
    if (changer == nullptr) continue;
    Engine::Transform* slot = changer->transform().parent();
    const bool used = k < row.facilityCards.size();
    if (slot != nullptr) slot->gameObject().SetActive(used);
    if (!used) continue;
    const std::string& facilityId = row.facilityCards[k];
    changer->SetValue(facilityId);
    if (const auto* bonus = At(facilityBonusses, k)) {
      // The bonus grows linearly with level: 0.05 at level 3 shows "+15.00%".
      PopupTexts::SetText(*bonus, "+" + PercentText(row.facilityBonus * static_cast<float>(level)));
    }
    // An unknown facility, or no database, shows the id in place of the name.
    const Database::FacilityDB* facility = database != nullptr ? database->facilities().Find(facilityId) : nullptr;
    if (const auto* name = At(facilityName, k)) PopupTexts::SetText(*name, facility != nullptr ? facility->name : facilityId);
  }
}

void UIPopopTenantMain::SetUpgradeTexts(const Row& row, bool on) {
  ShowText(effectMultiplierUpgrade, on);
  for (std::size_t k = 0; k < facilityBonussesUpgrade.size(); ++k) {
    const bool used = on && k < row.facilityCards.size();
    ShowText(facilityBonussesUpgrade[k], used);
    if (used) {
      // The whole bonus at the next level, not the gain: 0.05 at level 3 shows " > 20.00%".
      PopupTexts::SetText(facilityBonussesUpgrade[k],
                          " > " + PercentText(row.facilityBonus * static_cast<float>(SavedLevel(row.id) + 1)));
    }
  }
  if (on) {
    // One level adds the rarity's multiplier once: 1.5 now and 0.5 per level shows " > 2x".
    PopupTexts::SetText(effectMultiplierUpgrade,
                        " > " + PopupTexts::NumberText(row.effectValue() + RarityMultiplier(row)) + "x");
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Tenant
