/*
 * Runs the base view's SetContent first, then fills the gem icon and the amount label, skipping
 * either one when its reference is unset.
 */
#include "Game/Purchase/PurchaseGeneralUI.h"

#include "Framework/Package/Core/StringFormat.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

void PurchaseGeneralUI::SetContent(const Database::PurchaseDB& pack) {
  PurchaseBaseUI::SetContent(pack);
  if (Framework::Asset::AssetChanger* changer = icon.Get()) changer->SetValue(UI::Popop::UIPopupMain::GemSpriteKey(pack.gem));
  if (Engine::Text* text = value.Get()) text->SetText(Framework::Core::StringFormat::ToText(pack.gem));
}

}  // namespace Halvex::Vadozu::Pyrel::Purchase
