/*
 * Shows one tenant or facility card in detail and lets the player spend cards to raise its level.
 * Fill reads the chosen row from the popup controller and sets up the widgets. OnUpgrade changes
 * and saves the record and then starts AnimateBar, which only displays the change. Kind supplies
 * the row, the record and the top level, so one template serves both collections. For an owned
 * card the progress bar and the upgrade button take turns on screen, and ShowUpgradeable picks
 * between them.
 */
#include "Game/UI/Popop/Main/CardDetailPopop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "Game/Mission/MissionManager.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/CollectionKind.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/Main/CardLevelRule.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

void Show(Engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

template <class Kind>
using PageOf = std::conditional_t<std::is_same_v<Kind, Page::TenantKind>, Page::UIPageTenantMain, Page::UIPageFacilityMain>;

// The two branches return different page types, so the choice must be made at compile time; a
// plain if would have to compile both returns for each Kind.
template <class Kind>
PageOf<Kind>* PageInstance() {
  if constexpr (std::is_same_v<Kind, Page::TenantKind>) {
    return Shell::PQ::UI::Page::Tenant();
  } else {
    return Shell::PQ::UI::Page::Facility();
  }
}

// A level without an entry counts as needing 0 cards, so a bare count test passes there; callers
// have to check the top level as well.
int Requirement(int level) { return CardLevelRule::RequiredCount(level).value_or(0); }

}  // namespace

template <class Kind>
void CardDetailPopop<Kind>::Awake() {
  if (Engine::Button* button = upgradeButton.Get()) _upgradeClick = button->onClick().Add([this] { OnUpgrade(); });
}

template <class Kind>
void CardDetailPopop<Kind>::OnEnable() {
  // OnUpgrade turns the button off while it works, so each showing starts by turning it on.
  if (Engine::Button* button = upgradeButton.Get()) button->SetInteractable(true);
  Fill();
}

template <class Kind>
void CardDetailPopop<Kind>::Fill() {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  _row = popups != nullptr ? Kind::ContextRow(*popups) : std::nullopt;
  _owned = popups != nullptr && Kind::ContextOwned(*popups);
  if (!_row) return;
  const Row& row = *_row;
  const Progress* record = Kind::Record(row.id);
  // The opener sets the flag from the record; without one the card can only be shown as met.
  _owned = _owned && record != nullptr;

  PopupTexts::SetText(displayName, row.name);
  if (Framework::Asset::AssetChanger* changer = spriteChanger.Get()) changer->SetValue(row.id);
  Show(poofEffect.Get(), false);
  const int rarity = RaritySpriteSet::RarityOf(row);
  if (Engine::Image* badge = RarityImage()) badge->SetSprite(RaritySpriteSet::At(rarityArt.raritySprites, rarity));
  if (Engine::Image* frame = baseFrame.Get()) frame->SetSprite(RaritySpriteSet::At(FrameList(), rarity));

  Engine::GameObject* bar = progressBar ? &progressBar->gameObject() : nullptr;
  Engine::Transform* levelParent = level ? level->transform().parent() : nullptr;
  // Provisional for an owned card: ShowUpgradeable below hides the bar again when the button takes
  // its place.
  Show(bar, _owned);
  Show(levelParent != nullptr ? &levelParent->gameObject() : nullptr, _owned);
  FillKind(row, _owned);
  if (!_owned) {
    Show(upgradeButton ? &upgradeButton->gameObject() : nullptr, false);
    SetUpgradeTexts(row, false);
    return;
  }
  ShowUpgradeable(row);
  const int top = Kind::MaxLevel(row);
  const float maximum = static_cast<float>(Requirement(record->level));
  const bool atTop = CardLevelRule::IsMaxLevel(record->level, top);
  // At the top level the bar is drawn full whatever the count. Below it, 3 cards with 10 required
  // give a value of 3 on a maximum of 10.
  const float value = atTop ? maximum : static_cast<float>(record->count);
  RefreshBar(*record, top, maximum, value, value >= maximum);
}

template <class Kind>
void CardDetailPopop<Kind>::ShowUpgradeable(const Row& row) {
  const Progress* record = Kind::Record(row.id);
  const bool upgradeable = record != nullptr && CardLevelRule::CanLevelUp(record->count, record->level, Kind::MaxLevel(row));
  SetUpgradeButton(upgradeable);
  SetUpgradeTexts(row, upgradeable);
}

template <class Kind>
void CardDetailPopop<Kind>::SetUpgradeButton(bool on) {
  if (Engine::Button* button = upgradeButton.Get()) {
    button->gameObject().SetActive(on);
    if (on) button->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  Show(progressBar ? &progressBar->gameObject() : nullptr, !on);
}

// The text comes from the record and the bar from the passed values, so AnimateBar can start the
// bar at 0 while the text already shows the real count, such as "3 / 10 kartu".
template <class Kind>
void CardDetailPopop<Kind>::RefreshBar(const Progress& record, int top, float maximum, float value, bool fullColour) {
  if (Engine::Slider* bar = progressBar.Get()) {
    bar->SetMaxValue(maximum);
    bar->SetValue(value, false);
  }
  if (Engine::Image* fill = progressBarFill.Get()) fill->SetColor(fullColour ? progressBarFillColorFull : progressBarFillColor);
  const bool atTop = CardLevelRule::IsMaxLevel(record.level, top);
  PopupTexts::SetText(progressInfo, atTop ? std::string("MAX")
                                          : std::to_string(record.count) + " / " +
                                                std::to_string(static_cast<int>(maximum)) + " kartu");
  PopupTexts::SetText(level, "LEVEL " + std::to_string(record.level));
}

template <class Kind>
void CardDetailPopop<Kind>::OnUpgrade() {
  Engine::Button* button = upgradeButton.Get();
  if (button != nullptr) button->SetInteractable(false);
  if (!_row) return;
  const Row& row = *_row;
  Progress* record = Kind::Record(row.id);
  if (record == nullptr) return;
  const int top = Kind::MaxLevel(row);
  // Checked again here: a second press, or a record that changed since the popup was filled,
  // must never spend cards it does not hold or pass the top level.
  if (!CardLevelRule::CanLevelUp(record->count, record->level, top)) {
    ShowUpgradeable(row);
    if (button != nullptr) button->SetInteractable(true);
    return;
  }
  // Read before the level goes up, since it is the price of the current level: with 5 required and
  // 7 held, 2 cards remain. Read afterwards, it would charge the next level's price.
  const int requirement = Requirement(record->level);
  record->level += 1;
  record->count -= requirement;
  if (Mission::MissionManager* missions = Shell::PQ::MissionManager()) missions->ProgressMission(Kind::UPGRADE_MISSION, 1, 1);
  // Comes after the level, card and mission changes and before the animation, so the upgrade does
  // not depend on the bar finishing.
  UserData::UserDataManager::Save(true);
  if (auto* page = PageInstance<Kind>()) {
    if (auto* card = page->FindCard(row.id)) {
      // Judged with the new level and the reduced count. The level test keeps a top level without
      // a requirement from passing with 0 cards.
      const bool next = record->count >= Requirement(record->level) && record->level < top;
      page->ShowNotificationIcon(next, *card, *record);
      card->RefreshShardInfo();
      card->RefreshLevel();
    }
  }
  PopupTexts::SetText(level, "LEVEL " + std::to_string(record->level));
  RefreshEffect(row);
  // Run by the popup controller and not by this object, so the routine tests its own Ref after
  // each wait. It is given the old requirement because the record has already moved on.
  if (UIPopupMain* popups = Shell::PQ::UI::Popop()) popups->RunCoroutine(true, AnimateBar(requirement));
  if (Vorn::VornModifier* modifier = Shell::PQ::Vorn::Modifier()) {
    if constexpr (std::is_same_v<Kind, Page::TenantKind>) {
      modifier->ApplyTenantEffect(*record, true);
    } else {
      modifier->ApplyFacilityEffect(*record, true);
    }
  }
  if (button != nullptr) button->SetInteractable(true);
}

template <class Kind>
Engine::Routine CardDetailPopop<Kind>::AnimateBar(int oldRequirement) {
  const Engine::Ref<CardDetailPopop> self(this);
  if (!_row) co_return;
  // A copy, because Fill can replace _row while the coroutine is waiting.
  const Row row = *_row;
  const int top = Kind::MaxLevel(row);
  SetUpgradeTexts(row, false);
  Show(upgradeButton ? &upgradeButton->gameObject() : nullptr, false);
  if (Engine::Image* arrow = upgradeArrow.Get()) arrow->SetColor(Engine::Color::White());
  Engine::Slider* bar = progressBar.Get();
  if (bar == nullptr) co_return;
  bar->gameObject().SetActive(true);
  bar->SetMaxValue(static_cast<float>(oldRequirement));
  bar->SetValue(static_cast<float>(oldRequirement), false);

  // The old level's bar fills up, bursts, and starts again at the new level.
  float value = bar->value();
  while (std::fabs(value - bar->maxValue()) > BAR_TOLERANCE) {
    value += (bar->maxValue() - value) / 10.0f;
    bar->SetValue(value, false);
    co_await Engine::NextFrame();
    if (!self) co_return;
  }
  if (Engine::GameObject* poof = poofEffect.Get()) {
    // Switched off first, so that an effect still active from an earlier upgrade is activated
    // afresh.
    poof->SetActive(false);
    poof->SetActive(true);
  }
  const Progress* record = Kind::Record(row.id);
  if (record == nullptr) co_return;
  const bool atTop = CardLevelRule::IsMaxLevel(record->level, top);
  const float maximum = static_cast<float>(Requirement(record->level));
  value = atTop ? maximum : 0.0f;
  RefreshBar(*record, top, maximum, value, maximum <= static_cast<float>(record->count) || atTop);

  if (!atTop) {
    // Surplus cards stop at a full bar: 7 held with 5 required gives a target of 5.
    const float target = std::clamp(static_cast<float>(record->count), 0.0f, maximum);
    while (std::fabs(value - target) > BAR_TOLERANCE) {
      // Moves a tenth of the remaining gap per frame: from 0 towards 5 it shows 0.5, 0.95 and
      // 1.355. The steps keep shrinking, so the loop ends by tolerance and not by equality.
      value += (target - value) / 10.0f;
      if (Engine::Slider* live = progressBar.Get()) live->SetValue(value, false);
      co_await Engine::NextFrame();
      if (!self) co_return;
      // Looked up again after the wait, so a pointer taken before it is not used once the user
      // data may have changed.
      record = Kind::Record(row.id);
      if (record == nullptr) co_return;
    }
    RefreshBar(*record, top, maximum, value, maximum <= static_cast<float>(record->count));
  }
  // The remaining cards may already pay for the next level; the button then replaces the bar
  // again.
  ShowUpgradeable(row);
}

// The member functions are defined in this source file, so other sources can link only against the
// kinds instantiated here. A further kind needs its own line.
template class CardDetailPopop<Page::TenantKind>;
template class CardDetailPopop<Page::FacilityKind>;

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
