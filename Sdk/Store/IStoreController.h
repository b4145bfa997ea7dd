#pragma once
#include <functional>
#include <vector>

#include "Sdk/Store/Product.h"

namespace Sdk::Store {

/// The started store: its products, and purchases and confirmations. Main thread only.
class IStoreController {
 public:
  virtual ~IStoreController() = default;
  /// In the order the configuration listed them.
  virtual std::vector<Product>& Products() = 0;
  virtual void InitiatePurchase(Product& product) = 0;
  /// Tells the store a pending purchase was delivered, so that it is not delivered again.
  virtual void ConfirmPendingPurchase(Product& product) = 0;
  /// Delivers again, through the listener's ProcessPurchase, every paid purchase that was never
  /// confirmed; then `onComplete` hears whether the store could do it.
  virtual void RestoreTransactions(std::function<void(bool)> onComplete) = 0;
};

}  // namespace Sdk::Store
