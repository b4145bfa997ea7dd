#pragma once
// The gem shop page. This form keeps which reward types are offered and the gem balance text.
#include <map>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/Database/RewardType.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

/// The shop's items are grouped by the reward they give.
using ShopType = Database::RewardType;

class UIPageShopMain : public Template::Singleton<UIPageShopMain> {
 public:
  /// Gem balance.
  Engine::Ref<Engine::Text> gemValue;

  /// Shows or hides the items of one reward type and their block.
  void UnlockShopType(ShopType type, bool unlock);
  /// Whether the items of `type` are offered; types never hidden are.
  bool IsShopTypeShown(ShopType type) const;
  /// Writes the saved gem balance as a plain number.
  void RefreshGem();

 private:
  std::map<ShopType, bool> _shownTypes;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
