/*
 * Looks the shop up anew on each callback instead of keeping a pointer, since the shop may be gone
 * by the time a result arrives. With no shop, a successful initialization and a failed purchase
 * are dropped, a failed initialization is logged as an error and a paid purchase as a warning.
 */
#include "Game/Purchase/PurchaseHandler.h"

#include "Game/Purchase/PurchaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

using Framework::Purchasing::PurchasingFailureReason;
using Framework::Purchasing::PurchasingItem;
using Shell::PQ;

PurchaseHandler& PurchaseHandler::Instance() {
  // Built at the first call and kept until the process ends, so the reference given to Init stays
  // valid across scenes.
  static PurchaseHandler handler;
  return handler;
}

void PurchaseHandler::OnInitializeSuccess(const std::vector<PurchasingItem*>& items) {
  if (PurchaseMain* shop = PQ::Purchase()) shop->OnInitializeSuccess(items);
}

void PurchaseHandler::OnInitializeFailed(const std::string& failureReason) {
  if (PurchaseMain* shop = PQ::Purchase()) {
    shop->OnInitializeFailed(failureReason);
  } else {
    Shell::PyrelDebug::LogError("Purchase Init Failed: " + failureReason);
  }
}

void PurchaseHandler::OnPurchaseSuccess(PurchasingItem& purchaseItem) {
  if (PurchaseMain* shop = PQ::Purchase()) {
    shop->OnPurchaseSuccess(purchaseItem);
    return;
  }
  Shell::PyrelDebug::LogWarning("Purchase of " + purchaseItem.Definition().IapID() +
                                " arrived outside the game scene; it is delivered at the next start");
}

void PurchaseHandler::OnPurchaseFailed(PurchasingItem& purchaseItem, PurchasingFailureReason failureReason) {
  if (PurchaseMain* shop = PQ::Purchase()) shop->OnPurchaseFailed(purchaseItem, failureReason);
}

}  // namespace Halvex::Vadozu::Pyrel::Purchase
