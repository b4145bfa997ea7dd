#include "Game/UI/Page/UIPageShopMain.h"

#include "Framework/Package/Core/StringFormat.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

void UIPageShopMain::UnlockShopType(ShopType type, bool unlock) { _shownTypes[type] = unlock; }

bool UIPageShopMain::IsShopTypeShown(ShopType type) const {
  const auto found = _shownTypes.find(type);
  return found == _shownTypes.end() || found->second;
}

void UIPageShopMain::RefreshGem() {
  if (Engine::Text* text = gemValue.Get()) {
    text->SetText(Framework::Core::StringFormat::ToText(UserData::UserDataManager::data.gem));
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
