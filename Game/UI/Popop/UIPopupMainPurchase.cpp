/*
 * Joins the purchase popups to the pack shop: the list and dialog components are taken from the
 * objects in the popup table, then the shop is pointed at the dialog and at the transforms it
 * fills with packs.
 */
#include "Engine/Core/GameObject.h"
#include "Game/Purchase/PurchaseDialog.h"
#include "Game/Purchase/PurchaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/Popop/UIPopupPurchaseList.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

void UIPopupMain::SetPurchaseComponent() {
  if (const auto list = popops.find("Purchasing"); list != popops.end() && list->second.popop.Get() != nullptr) {
    _purchaseList = list->second.popop->gameObject().GetComponent<UIPopupPurchaseList>();
  }
  if (const auto result = popops.find("Purchasing Dialog"); result != popops.end() && result->second.popop.Get() != nullptr) {
    _purchaseResult = result->second.popop->gameObject().GetComponent<Purchase::PurchaseDialog>();
  }
  Purchase::PurchaseMain* shop = Shell::PQ::Purchase();
  if (shop == nullptr) return;
  // Set before the list is checked, so the shop still gets its dialog when the list is missing.
  // Without a result popup this is whatever an earlier call found, or null.
  shop->dialog = _purchaseResult.Get();
  UIPopupPurchaseList* list = _purchaseList.Get();
  if (list == nullptr) return;
  shop->content = list->ParentContent.Get();
  shop->specialContent = list->GetPackageTransform("Special");
  shop->monthlyContent = list->GetPackageTransform("Monthly");
  shop->weeklyContent = list->GetPackageTransform("Weekly");
  shop->basicContent = list->GetPackageTransform("Basic");
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
