/*
 * Runs the state machine between the game's requests and the store's answers. The Init that takes
 * the handler, tracker, config and progress must come first, since later methods use those
 * pointers unchecked; Initialize then waits for the network and starts the concrete adapter
 * through the virtual Init. Answers are matched to items by store id, and the item, state and
 * analytics are updated before the handler is called, so it sees the finished result. A paid
 * purchase sets PendingPurchase, and confirming or rejecting it returns to ReadyToPurchase.
 */
#include "Framework/Package/Purchasing/Implementor/PurchasingImplementor.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Purchasing/PurchasingProgress.h"
#include "Framework/Package/Purchasing/PurchasingTracker.h"

namespace Halvex::Framework::Purchasing::Implementor {

namespace {
bool IsConnected() { return Core::QVR::Connectivity().IsConnected(); }
}  // namespace

void PurchasingImplementor::Init(IPurchasingHandler& handler, PurchasingTracker& tracker,
                                 const Config::PurchasingConfig& config, PurchasingProgress& progress) {
  _state = PurchasingState::Initializing;
  _handler = &handler;
  _tracker = &tracker;
  _config = &config;
  _progress = &progress;
  // Purchases that the store delivers during its start, before any PurchaseItem call, are tracked
  // with this mode.
  _mode = PurchasingMode::Pending;
}

void PurchasingImplementor::Initialize(const std::vector<PurchasingItem*>& items) {
  if (_isInitialized) return;
  // Set before the wait, so a second call during it neither adds the items twice nor starts the
  // store twice.
  _isInitialized = true;
  _items.insert(_items.end(), items.begin(), items.end());
  Core::GeneralCoroutine::WaitUntilReady(IsConnected, [this] { StartInitialize(); });
}

void PurchasingImplementor::StartInitialize() { Init(_items); }

void PurchasingImplementor::InitializeSuccess(const PurchasingMetadataMap& metadata) {
  _state = PurchasingState::ReadyToPurchase;
  for (const auto& [iapID, listing] : metadata) {
    // A listing without a matching item is skipped, and an item without a listing keeps the
    // metadata it had.
    if (PurchasingItem* item = GetItem(iapID)) item->SetMetadata(listing);
  }
  _tracker->TrackInitialize(PurchasingProcess::InitializeSuccess, _items, "");
  _handler->OnInitializeSuccess(_items);
}

void PurchasingImplementor::InitializeFailed(const std::string& failureReason) {
  _state = PurchasingState::InitializeFailed;
  _tracker->TrackInitialize(PurchasingProcess::InitializeFailed, {}, failureReason);
  _handler->OnInitializeFailed(failureReason);
}

// States such as Purchasing or PendingPurchase count as started, so an unfinished purchase does
// not block the next one here.
bool PurchasingImplementor::IsStoreStarted() const {
  return _state != PurchasingState::NotInitialized && _state != PurchasingState::Initializing &&
         _state != PurchasingState::InitializeFailed;
}

void PurchasingImplementor::PurchaseItem(PurchasingItem& purchaseItem) {
  // Compares addresses, not just ids: answers are written to the registered object found by id, so
  // the caller's separate copy would never receive its result.
  if (!IsStoreStarted() || GetItem(purchaseItem.Definition().IapID()) != &purchaseItem) {
    FailUnavailable(purchaseItem);
    return;
  }
  // State and mode are set before Purchase because an adapter may fail within the call, as the
  // engine one does for an unknown product; set afterwards, Purchasing would overwrite
  // ReadyToPurchase.
  _state = PurchasingState::Purchasing;
  _mode = PurchasingMode::Pending;
  Purchase(purchaseItem.Definition().IapID());
  _tracker->TrackPurchase(PurchasingProcess::Purchase, &purchaseItem, "");
}

void PurchasingImplementor::FailUnavailable(PurchasingItem& purchaseItem) {
  // The state is left as it is: the store has not started, and a purchase does not start it.
  Core::QVR::Log(Core::PackageType::Purchasing,
                 "Purchase of " + purchaseItem.Definition().IapID() + " asked before the store is ready");
  _tracker->TrackPurchase(PurchasingProcess::Purchase, &purchaseItem, "");
  // Waiting a frame lets the caller return before the handler hears the failure. The item is held
  // by reference and must live until then; its transaction is cleared so that no earlier receipt
  // appears beside this failure.
  Core::GeneralCoroutine::CallNextFrame([this, &purchaseItem] {
    purchaseItem.SetTransaction(PurchasingItemTransaction());
    _tracker->TrackPurchase(PurchasingProcess::PurchaseFailed, &purchaseItem,
                            Core::StringFormat::ToText(PurchasingFailureReason::PurchasingUnavailable));
    _handler->OnPurchaseFailed(purchaseItem, PurchasingFailureReason::PurchasingUnavailable);
  });
}

void PurchasingImplementor::RestoreAllPurchasedItem() {
  _state = PurchasingState::RestoringPurchase;
  // Redelivered purchases are tracked as restored through this mode, which stays until
  // PurchaseItem sets Pending again. Like the state, it must be set before the adapter can answer.
  _mode = PurchasingMode::Restore;
  _tracker->Track(PurchasingProcess::RestorePurchase);
  RestorePurchase();
}

void PurchasingImplementor::RestorePurchaseComplete(bool success) {
  _state = PurchasingState::ReadyToPurchase;
  Core::QVR::Log(Core::PackageType::Purchasing, std::string("Restore finished: ") + (success ? "success" : "failed"));
}

void PurchasingImplementor::RejectPendingPurchase(PurchasingItem& item) {
  // The transaction id is not added to the confirmed ones, so the handler hears the purchase again
  // if the store hands it over later.
  _state = PurchasingState::ReadyToPurchase;
  Core::QVR::Log(Core::PackageType::Purchasing, "Pending purchase rejected: " + item.Definition().IapID());
}

void PurchasingImplementor::PurchaseSuccess(const std::string& iapID, const PurchasingItemTransaction& transaction) {
  PurchasingItem* item = GetItem(iapID);
  if (item == nullptr) {
    // Paid for a product this game does not sell: nothing can be delivered or counted, and it
    // stays unconfirmed at the store, so a build that sells it can still deliver it.
    _state = PurchasingState::ReadyToPurchase;
    Engine::Log::Error("Store reported a purchase of \"" + iapID + "\", which is not registered; it is left pending");
    return;
  }
  const std::string& transactionID = transaction.TransactionID();
  // A purchase without a transaction id cannot be recognised as a repeat, so it takes the full
  // path below.
  if (!transactionID.empty() && _confirmedTransactions.contains(transactionID)) {
    Core::QVR::Log(Core::PackageType::Purchasing, "Transaction " + transactionID + " was delivered already");
    ConfirmPendingPurchase(iapID);
    return;
  }
  _state = PurchasingState::PendingPurchase;
  item->SetTransaction(transaction);
  // If "T1" arrives twice before confirmation, the first insert succeeds and counts one; the
  // second fails and adds nothing, yet the handler is still told. Without an id, each delivery
  // counts.
  if (transactionID.empty() || _countedTransactions.insert(transactionID).second) _progress->AddCount();
  _tracker->TrackPurchase(PurchasingProcess::PurchasePending, item, Core::StringFormat::ToText(_mode));
  _handler->OnPurchaseSuccess(*item);
}

void PurchasingImplementor::PurchaseFailed(const std::string& iapID, const PurchasingItemTransaction& transaction,
                                           PurchasingFailureReason failureReason) {
  _state = PurchasingState::ReadyToPurchase;
  PurchasingItem* item = GetItem(iapID);
  if (item == nullptr) {
    Engine::Log::Error("Store reported a failed purchase of \"" + iapID + "\", which is not registered");
    return;
  }
  item->SetTransaction(transaction);
  _tracker->TrackPurchase(PurchasingProcess::PurchaseFailed, item, Core::StringFormat::ToText(failureReason));
  _handler->OnPurchaseFailed(*item, failureReason);
}

void PurchasingImplementor::ProcessConfirmPendingPurchase(PurchasingItem& item) {
  // The transaction is taken now: by the time the network is back the item may carry another.
  const std::string transactionID = item.Transaction().TransactionID();
  Core::GeneralCoroutine::WaitUntilReady(IsConnected, [this, &item, transactionID] {
    // Recorded before the store is told, so a repeat handed over during the confirmation is
    // already recognised. The item is held by reference and must outlive the wait for the network.
    if (!transactionID.empty()) _confirmedTransactions.insert(transactionID);
    ConfirmPendingPurchase(item);
  });
}

void PurchasingImplementor::ConfirmPendingPurchase(PurchasingItem& item) {
  // Picks the overload that takes a store id, which the concrete adapter implements; the state
  // changes once that call has returned.
  ConfirmPendingPurchase(item.Definition().IapID());
  _state = PurchasingState::ReadyToPurchase;
}

PurchasingItem* PurchasingImplementor::GetItem(const std::string& iapID) const {
  for (PurchasingItem* item : _items) {
    if (item->Definition().IapID() == iapID) return item;
  }
  return nullptr;
}

}  // namespace Halvex::Framework::Purchasing::Implementor
