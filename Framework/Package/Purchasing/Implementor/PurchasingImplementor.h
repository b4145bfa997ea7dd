#pragma once
// A store adapter: the state machine and reporting that every store shares. A concrete adapter
// starts its store, asks it for purchases and confirmations, and hands the store's answers to
// InitializeSuccess, InitializeFailed, PurchaseSuccess and PurchaseFailed, which update the
// items, the state, the counter and the analytics, and tell the handler.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Package/Purchasing/Config/PurchasingConfig.h"
#include "Framework/Package/Purchasing/IPurchasingHandler.h"
#include "Framework/Package/Purchasing/PurchasingFailureReason.h"
#include "Framework/Package/Purchasing/PurchasingItem.h"
#include "Framework/Package/Purchasing/PurchasingMode.h"
#include "Framework/Package/Purchasing/PurchasingState.h"

namespace Halvex::Framework::Purchasing {
class PurchasingProgress;
class PurchasingTracker;
}  // namespace Halvex::Framework::Purchasing

namespace Halvex::Framework::Purchasing::Implementor {

/// Listings by store id, in the store's order.
using PurchasingMetadataMap = std::vector<std::pair<std::string, PurchasingItemMetadata>>;

class PurchasingImplementor {
 public:
  virtual ~PurchasingImplementor() = default;
  PurchasingImplementor(const PurchasingImplementor&) = delete;
  PurchasingImplementor& operator=(const PurchasingImplementor&) = delete;

  PurchasingState State() const { return _state; }
  void SetState(PurchasingState state) { _state = state; }

  /// Initializing from here; keeps the four, which must outlive the adapter.
  void Init(IPurchasingHandler& handler, PurchasingTracker& tracker, const Config::PurchasingConfig& config,
            PurchasingProgress& progress);
  /// The first call only: keeps the items, then starts the store once the network is reachable
  /// (at the earliest the next frame).
  void Initialize(const std::vector<PurchasingItem*>& items);
  /// Before the store is ready (or for an item this adapter does not know) the purchase fails
  /// with PurchasingUnavailable on the next frame instead of waiting for an answer that never comes.
  void PurchaseItem(PurchasingItem& purchaseItem);
  /// Restoring: the store delivers its unconfirmed purchases again, then reports completion.
  void RestoreAllPurchasedItem();

  virtual void StartInitialize();
  virtual void InitializeSuccess(const PurchasingMetadataMap& metadata);
  virtual void InitializeFailed(const std::string& failureReason);
  virtual void PurchaseSuccess(const std::string& iapID, const PurchasingItemTransaction& transaction);
  virtual void PurchaseFailed(const std::string& iapID, const PurchasingItemTransaction& transaction,
                              PurchasingFailureReason failureReason);
  /// Confirms once the network is reachable (at the earliest the next frame).
  virtual void ProcessConfirmPendingPurchase(PurchasingItem& item);
  virtual void ConfirmPendingPurchase(PurchasingItem& item);
  /// Forgets the pending purchase; the store is not told, so it stays unconfirmed there.
  virtual void RejectPendingPurchase(PurchasingItem& item);
  virtual void RestorePurchaseComplete(bool success);
  /// The first of the adapter's items with that store id; null when none.
  virtual PurchasingItem* GetItem(const std::string& iapID) const;

  /// Starts the store with these products.
  virtual void Init(const std::vector<PurchasingItem*>& purchaseItems) = 0;
  virtual void Purchase(const std::string& iapID) = 0;
  /// Tells the store the purchase was delivered.
  virtual void ConfirmPendingPurchase(const std::string& iapID) = 0;
  /// Asks the store to deliver its unconfirmed purchases again.
  virtual void RestorePurchase() = 0;

 protected:
  PurchasingImplementor() = default;

  IPurchasingHandler* _handler = nullptr;
  PurchasingMode _mode = PurchasingMode::Normal;
  PurchasingTracker* _tracker = nullptr;
  const Config::PurchasingConfig* _config = nullptr;
  PurchasingProgress* _progress = nullptr;
  std::vector<PurchasingItem*> _items;

 private:
  /// The store can take a purchase.
  bool IsStoreStarted() const;
  void FailUnavailable(PurchasingItem& purchaseItem);

  /// Transaction ids confirmed in this process: a store that hands one over again is only told
  /// again that it was delivered, and the handler does not hear it twice.
  std::set<std::string> _confirmedTransactions;
  /// Transaction ids already counted, so a purchase delivered again is counted once.
  std::set<std::string> _countedTransactions;
  PurchasingState _state = PurchasingState::NotInitialized;
  bool _isInitialized = false;
};

}  // namespace Halvex::Framework::Purchasing::Implementor
