#pragma once
// The purchasing service's handler for the whole process. The service keeps its handler for
// good, while the pack shop lives and dies with the game scene; this forwards each result to
// the scene's shop. A paid purchase that arrives with no shop is left unconfirmed, so the store
// hands it over again at the next start.
#include <string>
#include <vector>

#include "Framework/Package/Purchasing/IPurchasingHandler.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

class PurchaseHandler final : public Framework::Purchasing::IPurchasingHandler {
 public:
  static PurchaseHandler& Instance();

  void OnInitializeSuccess(const std::vector<Framework::Purchasing::PurchasingItem*>& items) override;
  void OnInitializeFailed(const std::string& failureReason) override;
  void OnPurchaseSuccess(Framework::Purchasing::PurchasingItem& purchaseItem) override;
  void OnPurchaseFailed(Framework::Purchasing::PurchasingItem& purchaseItem,
                        Framework::Purchasing::PurchasingFailureReason failureReason) override;
};

}  // namespace Halvex::Vadozu::Pyrel::Purchase
