#pragma once
// Sells through the platform store by way of the engine's purchasing package, after starting
// the engine's online services. A paid purchase is answered "pending" to the store, so that it
// stays unconfirmed there until the game has granted it and confirms.
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Purchasing/Implementor/PurchasingImplementor.h"
#include "Sdk/Store/IStoreListener.h"

namespace Halvex::Framework::Purchasing::Implementor {

class EnginePurchasingImplementor final : public PurchasingImplementor, public Sdk::Store::IStoreListener {
 public:
  /// The engine services' environment.
  static constexpr const char* k_Environment = "production";

  using PurchasingImplementor::ConfirmPendingPurchase;
  using PurchasingImplementor::Init;

  /// Asynchronous: configures the products, starts the engine services, then the store. A failed
  /// services start is logged and leaves the state Initializing.
  void Init(const std::vector<PurchasingItem*>& purchaseItems) override;
  /// Before the store is ready the request is dropped, with a warning.
  void Purchase(const std::string& iapID) override;
  void ConfirmPendingPurchase(const std::string& iapID) override;
  /// The store hands its unconfirmed purchases over again; before it is ready the restore fails.
  void RestorePurchase() override;

  void OnInitialized(Sdk::Store::IStoreController& controller) override;
  void OnInitializeFailed(Sdk::Store::InitializationFailureReason reason,
                          const std::optional<std::string>& message) override;
  Sdk::Store::PurchaseProcessingResult ProcessPurchase(Sdk::Store::Product& product) override;
  void OnPurchaseFailed(Sdk::Store::Product& product, Sdk::Store::PurchaseFailureReason reason) override;

  /// The store's reasons 0 to 6 keep their value; its unknown reason and anything above it are Unknown.
  static PurchasingFailureReason GetReason(Sdk::Store::PurchaseFailureReason reason);
  static Sdk::Store::ProductType GetProductType(PurchasingItemType type);

 private:
  Sdk::Store::Product* GetProduct(const std::string& iapID) const;

  Sdk::Store::IStoreController* _storeController = nullptr;
};

}  // namespace Halvex::Framework::Purchasing::Implementor
