#pragma once
// The desktop store behind StorePurchasing, and its script: the listings it answers with,
// whether it starts, and how each purchase ends. Every answer reaches the listener on the main
// thread at the start of the frame after the request, as a platform store's callbacks arrive
// after the call. What was asked of the store is recorded for tests.
//
// Like a platform store, it keeps the paid purchases that were never confirmed, with their
// receipts, and the transaction counter in the data folder (STATE_FILE), so a relaunched game
// is handed its unconfirmed purchases again right after the store is ready.
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Store/ConfigurationBuilder.h"
#include "Sdk/Store/IStoreListener.h"
#include "Sdk/Store/Product.h"

namespace Sdk::Store {

class StoreSimulator {
 public:
  StoreSimulator() = delete;

  /// The store's own file in the persistent data folder.
  static constexpr const char* STATE_FILE = "store_simulator.json";
  /// The resource with the listings of the products the store sells when no test scripts them.
  static constexpr const char* CATALOGUE = "_Store_/StoreCatalogue";

  /// The store's listing of `productId`. A configured product with no listing here nor in the
  /// catalogue is unavailable.
  static void SetListing(const std::string& productId, ProductMetadata metadata);
  /// The next start fails with `reason` (and the detail text, when given).
  static void FailNextInitialization(InitializationFailureReason reason, std::optional<std::string> message = {});
  /// How the coming purchases end, in order; a purchase with nothing queued is paid.
  static void QueuePurchaseSuccess();
  static void QueuePurchaseFailure(PurchaseFailureReason reason);

  static int InitializeCount();
  /// The products of the latest start.
  static const std::vector<ProductDefinition>& ConfiguredProducts();
  /// Product ids in the order purchases were started.
  static const std::vector<std::string>& PurchaseRequests();
  /// Paid purchases that the listener kept pending and has not confirmed yet.
  static const std::vector<std::string>& PendingPurchases();
  /// Product ids in the order confirmations arrived.
  static const std::vector<std::string>& ConfirmedPurchases();

  /// Forgets the script, the records and the started store (the data folder's file stays).
  static void Reset();

  /// Starts the store (StorePurchasing::Initialize).
  static void Start(IStoreListener& listener, const ConfigurationBuilder& builder);
};

}  // namespace Sdk::Store
