/*
 * Writes an item's name, price and icon into the widgets that are wired, and keeps a copy of the
 * item.
 */
#include "Game/UI/Page/UIPageShopPrefab.h"

#include <string>

#include "Framework/Package/Core/StringFormat.h"
#include "Game/Shell/Formatter.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

void UIPageShopPrefab::SetContent(const Database::ShopDB& item) {
  if (Engine::Text* name = displayName.Get()) name->SetText(Shell::Formatter::GetParsedShopText(item, NAME_LARGE_SIZE));
  if (Engine::Text* price = displayPrice.Get()) price->SetText(Framework::Core::StringFormat::ToText(item.price));
  if (Framework::Asset::AssetChanger* picture = icon.Get()) picture->SetValue(std::to_string(item.iconId));
  // UIPageShopMain reads this copy to match the card to its reward type.
  _database = item;
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
