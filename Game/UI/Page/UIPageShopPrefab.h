#pragma once
// One item card of the gem shop: the item's icon, name and gem price; a tap asks to buy it.
#include <optional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Database/ShopDB.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageShopPrefab : public Engine::Behaviour {
 public:
  /// The name's large part is drawn at this size.
  static constexpr int NAME_LARGE_SIZE = 40;

  Engine::Ref<Engine::Button> button;
  Engine::Ref<Framework::Asset::AssetChanger> icon;
  Engine::Ref<Engine::Text> displayName;
  Engine::Ref<Engine::Text> displayPrice;

  const std::optional<Database::ShopDB>& database() const { return _database; }
  void SetContent(const Database::ShopDB& item);

 private:
  std::optional<Database::ShopDB> _database;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
