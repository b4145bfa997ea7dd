/*
 * Connects the shared purchase flow to the platform store: the products go into a builder, the
 * engine services start, and then the store, which answers through the listener methods at the
 * end. The controller received in OnInitialized marks the store as ready; until then a purchase or
 * restore is answered as a failure and a confirmation does nothing. The store's answers are turned
 * into the package's own items, receipts and reasons and passed to the base class, which changes
 * the state and tells the handler.
 */
#include "Framework/Package/Purchasing/Implementor/EnginePurchasingImplementor.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Sdk/EngineServices/Services.h"
#include "Sdk/Store/ConfigurationBuilder.h"
#include "Sdk/Store/StorePurchasing.h"

namespace Halvex::Framework::Purchasing::Implementor {

namespace Store = Sdk::Store;

namespace {

const char* ProductTypeName(Store::ProductType type) {
  switch (type) {
    case Store::ProductType::Consumable: return "Consumable";
    case Store::ProductType::NonConsumable: return "NonConsumable";
    case Store::ProductType::Subscription: return "Subscription";
  }
  // Reached only by a value outside the named types; GetProductType falls back to the same type.
  return "Consumable";
}

PurchasingItemTransaction ReceiptOf(const Store::Product& product) {
  return PurchasingItemTransaction(product.transactionID, product.receipt);
}

}  // namespace

Store::ProductType EnginePurchasingImplementor::GetProductType(PurchasingItemType type) {
  switch (type) {
    case PurchasingItemType::Consumable: return Store::ProductType::Consumable;
    case PurchasingItemType::NonConsumable: return Store::ProductType::NonConsumable;
    case PurchasingItemType::Subscription: return Store::ProductType::Subscription;
  }
  return Store::ProductType::Consumable;
}

PurchasingFailureReason EnginePurchasingImplementor::GetReason(Store::PurchaseFailureReason reason) {
  // The conversion goes by number, so both enums must give their shared reasons the same values;
  // reordering one of them would report wrong reasons without any error.
  const int value = static_cast<int>(reason);
  if (value >= 0 && value <= static_cast<int>(PurchasingFailureReason::DuplicateTransaction)) {
    return static_cast<PurchasingFailureReason>(value);
  }
  return PurchasingFailureReason::Unknown;
}

void EnginePurchasingImplementor::Init(const std::vector<PurchasingItem*>& purchaseItems) {
  Store::ConfigurationBuilder builder;
  for (const PurchasingItem* item : purchaseItems) {
    const Store::ProductType type = GetProductType(item->Definition().Type());
    builder.AddProduct(item->Definition().IapID(), type);
    // Written in every build: it is how a store problem is traced from a device log.
    Engine::Log::Info(
        Core::StringFormat::Format("IAP {0} type {1}", item->Definition().IapID(), ProductTypeName(type)));
  }
  // The builder is captured by copy because it is local to this method, while the services may
  // answer after it has returned. The adapter itself must still exist by then.
  Sdk::EngineServices::Services::Initialize({k_Environment}, [this, builder](bool succeeded, const std::string& error) {
    if (!succeeded) {
      Engine::Log::Error("Engine services failed to start, so the store is not started: " + error);
      return;
    }
    Store::StorePurchasing::Initialize(*this, builder);
  });
}

// Returns a pointer to the controller's own product, so callers look it up for each request and
// use it at once instead of keeping it.
Store::Product* EnginePurchasingImplementor::GetProduct(const std::string& iapID) const {
  if (_storeController == nullptr) return nullptr;
  for (Store::Product& product : _storeController->Products()) {
    if (product.definition.id == iapID) return &product;
  }
  return nullptr;
}

void EnginePurchasingImplementor::Purchase(const std::string& iapID) {
  if (_storeController == nullptr) {
    PurchaseFailed(iapID, PurchasingItemTransaction(), PurchasingFailureReason::PurchasingUnavailable);
    return;
  }
  Store::Product* product = GetProduct(iapID);
  if (product == nullptr) {
    // The store does not know the product: the handler hears it rather than waiting for nothing.
    PurchaseFailed(iapID, PurchasingItemTransaction(), PurchasingFailureReason::ProductUnavailable);
    return;
  }
  // Nothing is reported here: the result comes later through ProcessPurchase or OnPurchaseFailed.
  _storeController->InitiatePurchase(*product);
}

void EnginePurchasingImplementor::ConfirmPendingPurchase(const std::string& iapID) {
  // GetProduct also returns null without a controller, so this one check covers both a store that
  // is not ready and an unknown id.
  if (Store::Product* product = GetProduct(iapID)) _storeController->ConfirmPendingPurchase(*product);
}

void EnginePurchasingImplementor::RestorePurchase() {
  if (_storeController == nullptr) {
    RestorePurchaseComplete(false);
    return;
  }
  // The callback only ends the restore; the purchases themselves arrive through ProcessPurchase.
  _storeController->RestoreTransactions([this](bool success) { RestorePurchaseComplete(success); });
}

void EnginePurchasingImplementor::OnInitialized(Store::IStoreController& controller) {
  // Kept before InitializeSuccess, because that calls the handler, which may ask for a purchase
  // straight away. Only the address is stored, so the controller must outlive its use here.
  _storeController = &controller;
  PurchasingMetadataMap listings;
  for (const Store::Product& product : controller.Products()) {
    const Store::ProductMetadata& m = product.metadata;
    // The price stays an integer count of millionths: 990000 becomes the Decimal 0.99 without
    // rounding.
    listings.emplace_back(product.definition.id,
                          PurchasingItemMetadata(m.localizedTitle, m.localizedDescription, m.isoCurrencyCode,
                                                 m.localizedPriceString, Decimal::FromMicros(m.localizedPriceMicros)));
  }
  InitializeSuccess(listings);
}

void EnginePurchasingImplementor::OnInitializeFailed(Store::InitializationFailureReason reason,
                                                     const std::optional<std::string>&) {
  InitializeFailed(std::string(Store::ToString(reason)));
}

Store::PurchaseProcessingResult EnginePurchasingImplementor::ProcessPurchase(Store::Product& product) {
  // The handler runs inside this call, before the store has its answer. A confirmation through
  // ProcessConfirmPendingPurchase waits at least until the next frame, so it reaches the store
  // after "pending" does.
  PurchaseSuccess(product.definition.id, ReceiptOf(product));
  return Store::PurchaseProcessingResult::Pending;
}

void EnginePurchasingImplementor::OnPurchaseFailed(Store::Product& product, Store::PurchaseFailureReason reason) {
  PurchaseFailed(product.definition.id, ReceiptOf(product), GetReason(reason));
}

}  // namespace Halvex::Framework::Purchasing::Implementor
