#pragma once
// A collection page (tab 1 tenants, tab 2 facilities): one card per row of the kind's table in
// three groups, obtained, unlocked (rank reached) and locked, each ordered by the cards' sort
// keys. Owned and unlocked cards open their detail popup; the tab's dot shows while any card has
// news. The list is built in the page's first frame, while its canvas is still off.
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Game/Template/Singleton.h"
#include "Game/UI/Page/CardGroup.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

template <class Self, class Kind, class Card>
class CollectionPage : public Template::Singleton<Self> {
 public:
  using Row = typename Kind::Row;
  using Progress = typename Kind::Progress;

  Engine::Ref<Engine::Image> background;
  /// The three groups' card parents; each sits inside its own group object.
  Engine::Ref<Engine::Transform> lockedParent;
  Engine::Ref<Engine::Transform> unlockedParent;
  Engine::Ref<Engine::Transform> obtainedParent;
  /// Cards whose news is counted.
  int notificationCount = 0;
  /// Cards by id.
  std::map<std::string, Engine::Ref<Card>> managers;
  /// The card template.
  std::string cardPrefab;

  /// Opens the page's tab from now on.
  void EnablePage();
  bool IsPageEnabled() const { return _isPageEnabled; }
  /// Shows (dot or arrow) or hides a card's news, keeps it in the record and saves, and counts
  /// the cards with news for the tab's dot.
  void ShowNotificationIcon(bool show, Card& card, Progress& progress);
  /// Orders each group by key, shows the groups that hold cards.
  void ReorderList();
  /// The card of `id`, or null before the list is built.
  Card* FindCard(const std::string& id) const;
  /// The group the card of `id` sits in; none without a card.
  std::optional<CardGroup> GroupOf(const std::string& id) const;

 protected:
  void Start() override;
  /// After each reorder; the tenant page writes its counter.
  virtual void OnReordered() {}

  void BuildList();
  /// Unlocks every card whose rank is reached.
  void UnlockPass();
  /// A locked card shows its name and moves to the unlocked group.
  void Unlock(Card& card, const Row& row);
  /// A card leaving the locked group takes its table position back as its key.
  void RestoreKey(Card& card) const;
  /// The detail popup's tap; `owned` cards also clear their news.
  void SetDetailTap(Card& card, bool owned);
  void OpenDetail(const std::string& id);
  /// The news of an owned card that was looked at goes, unless it waits for a level-up.
  void ClearNews(const std::string& id);
  static bool IsIn(const Card& card, const Engine::Ref<Engine::Transform>& parent);
  static void MoveTo(Card& card, const Engine::Ref<Engine::Transform>& parent);
  int RowCount() const;

 private:
  bool _isPageEnabled = false;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
