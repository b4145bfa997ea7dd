#pragma once
// The gem shop page (tab 3 of the bottom panel): the shop items in one block per reward type,
// the time skips first; the gem balance with the button to buy gems for real money. A card the
// player can afford opens the purchase confirmation, one they cannot the not-enough-gems dialog.
#include <map>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Database/RewardType.h"
#include "Game/Template/Singleton.h"
#include "Game/UI/Page/UIPageShopCategories.h"
#include "Game/UI/Page/UIPageShopPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

/// The shop's items are grouped by the reward they give.
using ShopType = Database::RewardType;

class UIPageShopMain : public Template::Singleton<UIPageShopMain> {
 public:
  static constexpr float BLOCK_HEADER = 80.0f;
  static constexpr float BLOCK_SPACING = 30.0f;

  /// Parent of the category blocks.
  Engine::Ref<Engine::RectTransform> content;
  /// Object templates of a category block and of an item card.
  std::string collectionPrefab;
  std::string shopUIPrefab;
  /// Gem balance.
  Engine::Ref<Engine::Text> gemValue;
  Engine::Ref<Engine::Button> gemButton;
  Engine::Ref<Engine::ParticleSystem> effectShine;
  /// Shop item id -> its card.
  std::map<int, Engine::Ref<UIPageShopPrefab>> managers;
  /// Reward type -> its block.
  std::map<ShopType, Engine::Ref<UIPageShopCategories>> shopCategories;

  /// Shows or hides the items of one reward type and their block.
  void UnlockShopType(ShopType type, bool unlock);
  /// Whether the items of `type` are offered; types never hidden are.
  bool IsShopTypeShown(ShopType type) const;
  /// Shows a type's block exactly while one of its items is shown.
  void CheckRestShopType(ShopType type);
  /// Writes the saved gem balance as a plain number.
  void RefreshGem();
  /// What a tap on an item's card does.
  void Buy(const Database::ShopDB& item);

 protected:
  void Start() override;

 private:
  void BuildList();
  /// A one-time wallpaper already bought; its card is hidden.
  bool IsBoughtWallpaper(const Database::ShopDB& item) const;
  /// Stacks the shown blocks from the top, each as tall as its shown cards.
  void LayoutBlocks();

  std::map<ShopType, bool> _shownTypes;
  Engine::Subscription _gemClick;
  std::map<int, Engine::Subscription> _cardClicks;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
