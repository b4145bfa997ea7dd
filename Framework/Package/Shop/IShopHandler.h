/*
 * Declares the callbacks for the outcome of initialisation and of a purchase, where the failures
 * carry their reason as text.
 */
#pragma once
#include <string>
#include <vector>

#include "Framework/Package/Shop/ShopItem.h"

namespace Halvex::Framework::Shop {

/// The shop's result receiver; nothing calls it yet.
class IShopHandler {
 public:
  // Virtual, so deleting through this interface runs the implementation's destructor.
  virtual ~IShopHandler() = default;
  virtual void OnInitializeSuccess(const std::vector<ShopItem*>& items) = 0;
  virtual void OnInitializeFailed(const std::string& failureReason) = 0;
  virtual void OnPurchaseSuccess(ShopItem& purchaseItem, ShopItem& mode) = 0;
  virtual void OnPurchaseFailed(ShopItem& purchaseItem, const std::string& failureReason) = 0;
};

}  // namespace Halvex::Framework::Shop
