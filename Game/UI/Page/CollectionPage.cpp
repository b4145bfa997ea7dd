/*
 * Builds one card per table row, files the cards into groups by ownership and rank, and looks
 * after their taps, news and order. Start resets the bookkeeping and runs BuildList, which settles
 * the owned cards, lets UnlockPass move those the saved rank allows, and ends with ReorderList. A
 * card's group is simply its parent, and its key is its table position, raised by the row count
 * while it is locked. Taps lead to OpenDetail and, for owned cards, to ClearNews.
 */
#include "Game/UI/Page/CollectionPage.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/CollectionKind.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageFacilityPrefab.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Page/UIPageTenantPrefab.h"
#include "Game/UI/Popop/Main/CardLevelRule.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

using Popop::Main::CardLevelRule;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// A save without a rank counts as rank 0, so only rows asking for rank 0 or less unlock.
int SavedRank() {
  const auto& rank = UserData::UserDataManager::data.rank;
  return rank ? rank->level : 0;
}

int ChildCount(const Engine::Ref<Engine::Transform>& parent) {
  return parent ? static_cast<int>(parent->childCount()) : 0;
}

// The group object that holds a card parent.
Engine::GameObject* GroupObject(const Engine::Ref<Engine::Transform>& parent) {
  if (!parent) return nullptr;
  Engine::Transform* group = parent->parent();
  return group != nullptr ? &group->gameObject() : nullptr;
}

}  // namespace

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::EnablePage() {
  _isPageEnabled = true;
  UIPageMain* panel = Shell::PQ::UI::Page::Main();
  if (panel == nullptr) return;
  panel->EnablePageButton(Kind::PAGE_INDEX);
  if (Engine::Image* image = background.Get()) image->SetColor(panel->nonactiveFrameColor);
}

template <class Self, class Kind, class Card>
Card* CollectionPage<Self, Kind, Card>::FindCard(const std::string& id) const {
  const auto found = managers.find(id);
  return found != managers.end() ? found->second.Get() : nullptr;
}

// Read from the card's parent, so there is no separate state to keep in step. An unknown id gives
// no group, while a card in neither of the first two groups counts as locked.
template <class Self, class Kind, class Card>
std::optional<CardGroup> CollectionPage<Self, Kind, Card>::GroupOf(const std::string& id) const {
  const Card* card = FindCard(id);
  if (card == nullptr) return std::nullopt;
  if (IsIn(*card, obtainedParent)) return CardGroup::Obtained;
  if (IsIn(*card, unlockedParent)) return CardGroup::Unlocked;
  return CardGroup::Locked;
}

template <class Self, class Kind, class Card>
int CollectionPage<Self, Kind, Card>::RowCount() const {
  const auto* table = Kind::Table();
  return table != nullptr ? static_cast<int>(table->size()) : 0;
}

template <class Self, class Kind, class Card>
bool CollectionPage<Self, Kind, Card>::IsIn(const Card& card, const Engine::Ref<Engine::Transform>& parent) {
  return parent && card.transform().parent() == parent.Get();
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::MoveTo(Card& card, const Engine::Ref<Engine::Transform>& parent) {
  if (Engine::Transform* target = parent.Get(); target != nullptr && card.transform().parent() != target) {
    card.transform().SetParent(target, false);
  }
}

// Takes off the offset that BuildList gave a card not owned: with 20 rows, key 25 becomes 5. A key
// already below 20 is left alone, so a second call changes nothing.
template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::RestoreKey(Card& card) const {
  const int rows = RowCount();
  if (const int key = card.key(); key >= rows) card.SetKey(key - rows);
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::Start() {
  // The count and the map have to be emptied before BuildList, which adds to both as it meets
  // cards and news.
  notificationCount = 0;
  managers.clear();
  if (Kind::Owns()) EnablePage();
  BuildList();
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::BuildList() {
  const auto* table = Kind::Table();
  const Engine::ObjectTemplate* prefab = Engine::ObjectTemplate::Find(cardPrefab);
  if (table == nullptr || prefab == nullptr || !lockedParent) {
    Engine::Log::Error("The collection page has no table, card template or groups to build from");
    return;
  }
  constexpr bool kTenant = std::is_same_v<Kind, TenantKind>;
  const int rows = static_cast<int>(table->size());
  int position = 0;
  for (const auto& [id, row] : *table) {
    Card* card = prefab->Instantiate(lockedParent.Get()).template GetComponent<Card>();
    if (card == nullptr) {
      Engine::Log::Error("The collection card template has no card");
      return;
    }
    // Comes before the steps below because the frame needs the rarity and the tap captures the id,
    // both of which are set here.
    card->SetContent(row);
    if constexpr (!kTenant) Popop::PopupTexts::SetText(card->displayName, row.name);
    managers[id] = card;
    if (Progress* record = Kind::Record(id)) {
      card->SetKey(position);
      SetDetailTap(*card, true);
      if (Engine::Button* button = card->button.Get()) button->SetInteractable(true);
      // The fresh card's own flag is still off, so saved news is counted once here even though the
      // record already carries it.
      if (record->hasNotification) ShowNotificationIcon(true, *card, *record);
      MoveTo(*card, obtainedParent);
      Show(card->marker, false);
      card->UseLevelledFrame(true);
      Show(card->levelBase, true);
      if (card->level) card->level->gameObject().SetActive(true);
      if (card->shardBar) card->shardBar->gameObject().SetActive(true);
      card->ShowRequirementText(false);
      if constexpr (kTenant) {
        Popop::PopupTexts::SetText(card->displayName, row.name);
      } else {
        card->UseGrayscalePhoto(false);
      }
    } else {
      // The offset sorts every card not owned behind the owned ones: at position 5 of 20 rows the
      // key is 25, above the highest owned key of 19.
      card->SetKey(position + rows);
      card->UseLevelledFrame(false);
      if (card->level) card->level->gameObject().SetActive(false);
      Show(card->levelBase, false);
      if (card->shardBar) card->shardBar->gameObject().SetActive(false);
      card->ShowRequirementText(true, "Peringkat " + std::to_string(row.unlockedAtRank));
      if constexpr (kTenant) {
        card->UseGrayscalePhoto(true);
      } else {
        Popop::PopupTexts::SetText(card->displayName, "");
      }
    }
    ++position;
  }
  // Unlocking changes parents and keys, so the ordering has to follow it.
  UnlockPass();
  ReorderList();
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::UnlockPass() {
  const auto* rows = Kind::Rows();
  if (rows == nullptr) return;
  const int rank = SavedRank();
  for (const Row& row : *rows) {
    Card* card = FindCard(row.id);
    // The active marker is what says a card still waits. Owned and unlocked cards have theirs
    // hidden, so a repeated pass skips them. A row asking for rank 3 unlocks at rank 3, not just
    // above it.
    if (card == nullptr || !card->marker || !card->marker->activeSelf() || row.unlockedAtRank > rank) continue;
    Unlock(*card, row);
  }
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::Unlock(Card& card, const Row& row) {
  Popop::PopupTexts::SetText(card.displayName, row.name);
  RestoreKey(card);
  card.ShowRequirementText(false);
  if (Engine::Button* button = card.button.Get()) button->SetInteractable(true);
  Show(card.marker, false);
  MoveTo(card, unlockedParent);
  SetDetailTap(card, false);
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::SetDetailTap(Card& card, bool owned) {
  // The listener holds a reference it checks at tap time and its own copy of the id, so it does
  // not rely on the page or the card outliving it.
  card.SetTap([self = Engine::Ref<Self>(static_cast<Self*>(this)), id = card.id(), owned] {
    if (!self) return;
    self->OpenDetail(id);
    if (owned) self->ClearNews(id);
  });
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::OpenDetail(const std::string& id) {
  Popop::UIPopupMain* popups = Shell::PQ::UI::Popop();
  const Row* row = Kind::FindRow(id);
  if (popups == nullptr || row == nullptr) return;
  // The popup reads its row and ownership from this context, so it has to be filled before the
  // popup is shown.
  Kind::SetContext(*popups, *row, Kind::Record(id) != nullptr);
  popups->ShowPopUp(true, true, true, std::string(Kind::POPUP_ID));
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::ClearNews(const std::string& id) {
  Card* card = FindCard(id);
  Progress* record = Kind::Record(id);
  if (card == nullptr || record == nullptr) return;
  const std::optional<int> need = CardLevelRule::RequiredCount(record->level);
  const Row* row = Kind::FindRow(id);
  // A card at its top level never levels up, so news it holds with a full bar would keep the
  // tab's dot lit for good with nothing on the card to show for it.
  const bool atTop = row != nullptr && CardLevelRule::IsMaxLevel(record->level, Kind::MaxLevel(*row));
  // With a need of 10, a count of 7 clears the news on viewing, while 12 keeps it below the top
  // level, since the level-up is still waiting to be taken.
  if (!need || record->count < *need || atTop) ShowNotificationIcon(false, *card, *record);
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::ShowNotificationIcon(bool show, Card& card, Progress& progress) {
  if (show) {
    const Row* row = Kind::FindRow(progress.id);
    const int top = row != nullptr ? Kind::MaxLevel(*row) : 0;
    const std::optional<int> need = CardLevelRule::RequiredCount(progress.level);
    // Dot and arrow exclude each other: too few shards, or no known need, shows the dot, and
    // enough shards below the top level shows the arrow.
    const bool enough = need && progress.count >= *need;
    Show(card.notification, !enough);
    Show(card.notificationArrow, enough && !CardLevelRule::IsMaxLevel(progress.level, top));
  } else {
    Show(card.notification, false);
    Show(card.notificationArrow, false);
  }
  progress.hasNotification = show;
  UserData::UserDataManager::Save(Kind::NEWS_SAVES_TO_CLOUD);
  // The card's flag guards the count: showing news twice on one card adds 1 once, and hiding it on
  // a card without news subtracts nothing.
  if (card.hasNotification() == show) return;
  card.SetHasNotification(show);
  notificationCount += show ? 1 : -1;
  if (UIPageMain* panel = Shell::PQ::UI::Page::Main()) {
    // Clearing one card's news leaves the tab's dot lit while other cards on the page still hold
    // some.
    if (Engine::GameObject* dot = panel->GetNotificationIcon(Kind::PAGE_INDEX)) dot->SetActive(show || notificationCount > 0);
  }
}

template <class Self, class Kind, class Card>
void CollectionPage<Self, Kind, Card>::ReorderList() {
  std::vector<Card*> ordered;
  ordered.reserve(managers.size());
  for (const auto& [id, card] : managers) {
    if (Card* live = card.Get()) ordered.push_back(live);
  }
  // Cards with equal keys, such as several unreadable names at -1, keep the order in which the map
  // yields them.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Card* a, const Card* b) { return a->key() < b->key(); });

  if (Engine::GameObject* group = GroupObject(obtainedParent); group != nullptr && !group->activeSelf() && ChildCount(obtainedParent) > 0) {
    group->SetActive(true);
  }
  // The unlocked group is switched both ways, whereas the obtained group is only turned on here
  // and the locked group only turned off.
  if (Engine::GameObject* group = GroupObject(unlockedParent)) group->SetActive(ChildCount(unlockedParent) > 0);
  if (Engine::GameObject* group = GroupObject(lockedParent); group != nullptr && group->activeSelf() && ChildCount(lockedParent) == 0) {
    group->SetActive(false);
  }
  for (Card* card : ordered) {
    const std::size_t siblings = card->transform().parent() != nullptr ? card->transform().parent()->childCount() : 1;
    const int key = card->key();
    // Keys count table positions, not places in a group, so one beyond the siblings goes last.
    // Ascending order makes this work: obtained keys 0, 3 and 5 take index 0, then the end, then
    // the end again, and stand as 0, 3, 5.
    card->transform().SetSiblingIndex(key >= 0 && static_cast<std::size_t>(key) < siblings ? static_cast<std::size_t>(key) : siblings - 1);
  }
  // Called last, so the page type's own handling finds groups and sibling order settled.
  OnReordered();
}

template class CollectionPage<UIPageTenantMain, TenantKind, UIPageTenantPrefab>;
template class CollectionPage<UIPageFacilityMain, FacilityKind, UIPageFacilityPrefab>;

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
