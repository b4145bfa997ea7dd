#pragma once
// The purchasing package: registers the products, starts a store, buys, and reports every
// result to one handler. Init builds two store adapters, the simulated one and the configured
// store's, and starts only the active one. A paid purchase reaches the handler as pending; the
// handler grants the goods and then confirms it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Purchasing/Config/PurchasingConfig.h"
#include "Framework/Package/Purchasing/IPurchasingHandler.h"
#include "Framework/Package/Purchasing/PurchasingItem.h"
#include "Framework/Package/Purchasing/PurchasingItemDefinition.h"
#include "Framework/Package/Purchasing/PurchasingState.h"

namespace Halvex::Framework::Purchasing {

namespace Implementor {
class PurchasingImplementor;
}
class PurchasingProgress;
class PurchasingTracker;

class PurchasingManager : public Core::BaseManager<PurchasingManager> {
 public:
  PurchasingManager();
  ~PurchasingManager();
  PurchasingManager(const PurchasingManager&) = delete;
  PurchasingManager& operator=(const PurchasingManager&) = delete;

  /// Once per process; later calls, whatever they pass, do nothing. Without `itemDefinitions` the
  /// products come from the settings (an empty list registers none). `purchaseHandler` receives
  /// every result and must outlive the process's purchases.
  void Init(IPurchasingHandler& purchaseHandler,
            std::optional<std::vector<PurchasingItemDefinition>> itemDefinitions = std::nullopt);
  bool IsInitialized() const { return _isInitialized; }

  /// The active adapter's state; NotInitialized before Init.
  PurchasingState State() const;
  /// The registered items, in registration order.
  std::vector<PurchasingItem*> GetPurchasingItems() const;
  /// The registered item with exactly that store id; null when none.
  PurchasingItem* GetPurchasingItem(const std::string& iapID) const;
  /// Buys the registered item with that id; an unknown id is logged and nothing else happens.
  void Purchase(const std::string& iapID);
  /// Buys `item` (a registered one) at the active store; the result reaches the handler.
  void Purchase(PurchasingItem& item);
  /// The active store delivers its unconfirmed purchases again, each as a purchase success.
  void RestorePurchase();
  /// Once the network is reachable, tells the store the purchase was delivered.
  void ConfirmPendingPurchase(PurchasingItem& item);
  /// Forgets a pending purchase without telling the store, which keeps it unconfirmed.
  void RejectPendingPurchase(PurchasingItem& item);
  /// Makes the simulated (true) or the configured store (false) the active one; nothing is
  /// started, so an adapter that was not active at Init stays Initializing and knows no items.
  void EnableSimulationMode(bool isEnable);

  /// The purchase counter; null before Init.
  const PurchasingProgress* Progress() const { return _progress.get(); }

 private:
  void RegisterItems(const std::optional<std::vector<PurchasingItemDefinition>>& itemDefinitions);
  const Config::PurchasingConfig& LoadConfig();

  std::unique_ptr<Implementor::PurchasingImplementor> _simulated;
  std::unique_ptr<Implementor::PurchasingImplementor> _vendor;
  Implementor::PurchasingImplementor* _implementor = nullptr;
  const Config::PurchasingConfig* _config = nullptr;
  std::optional<Config::PurchasingConfig> fallbackConfig_;
  std::unique_ptr<PurchasingTracker> _tracker;
  std::unique_ptr<PurchasingProgress> _progress;
  IPurchasingHandler* _handler = nullptr;
  std::vector<std::unique_ptr<PurchasingItem>> _purchasingItems;
  bool _isInitialized = false;
};

}  // namespace Halvex::Framework::Purchasing
