#pragma once
#include <optional>
#include <string>

#include "Sdk/Store/IStoreController.h"
#include "Sdk/Store/InitializationFailureReason.h"
#include "Sdk/Store/Product.h"
#include "Sdk/Store/PurchaseFailureReason.h"
#include "Sdk/Store/PurchaseProcessingResult.h"

namespace Sdk::Store {

/// Receives the store's answers, on the main thread.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(IStoreController& controller) = 0;
  /// `message` is the store's detail text, when it gives one.
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(Product& product) = 0;
  virtual void OnPurchaseFailed(Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace Sdk::Store
