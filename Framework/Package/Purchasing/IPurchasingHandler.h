#pragma once
#include <string>
#include <vector>

#include "Framework/Package/Purchasing/PurchasingFailureReason.h"
#include "Framework/Package/Purchasing/PurchasingItem.h"

namespace Halvex::Framework::Purchasing {

/// Receives every result of the purchasing package, on the main thread.
class IPurchasingHandler {
 public:
  virtual ~IPurchasingHandler() = default;
  /// The store is ready and every item's listing is filled.
  virtual void OnInitializeSuccess(const std::vector<PurchasingItem*>& items) = 0;
  /// The store could not start; the text is the store's reason.
  virtual void OnInitializeFailed(const std::string& failureReason) = 0;
  /// Paid: the receipt is filled, and the purchase stays pending until it is confirmed.
  virtual void OnPurchaseSuccess(PurchasingItem& purchaseItem) = 0;
  virtual void OnPurchaseFailed(PurchasingItem& purchaseItem, PurchasingFailureReason failureReason) = 0;
};

}  // namespace Halvex::Framework::Purchasing
