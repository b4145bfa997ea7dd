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
  _mode = PurchasingMode::Pending;
}

void PurchasingImplementor::Initialize(const std::vector<PurchasingItem*>& items) {
  if (_isInitialized) return;
  _isInitialized = true;
  _items.insert(_items.end(), items.begin(), items.end());
  Core::GeneralCoroutine::WaitUntilReady(IsConnected, [this] { StartInitialize(); });
}

void PurchasingImplementor::StartInitialize() { Init(_items); }

void PurchasingImplementor::InitializeSuccess(const PurchasingMetadataMap& metadata) {
  _state = PurchasingState::ReadyToPurchase;
  for (const auto& [iapID, listing] : metadata) {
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

void PurchasingImplementor::PurchaseItem(PurchasingItem& purchaseItem) {
  _state = PurchasingState::Purchasing;
  _mode = PurchasingMode::Pending;
  Purchase(purchaseItem.Definition().IapID());
  _tracker->TrackPurchase(PurchasingProcess::Purchase, &purchaseItem, "");
}

void PurchasingImplementor::PurchaseSuccess(const std::string& iapID, const PurchasingItemTransaction& transaction) {
  PurchasingItem* item = GetItem(iapID);
  if (item == nullptr) {
    // Paid for a product this game does not sell: nothing can be delivered or counted.
    _state = PurchasingState::ReadyToPurchase;
    Engine::Log::Error("Store reported a purchase of \"" + iapID + "\", which is not registered; it is not delivered");
    return;
  }
  _state = PurchasingState::PendingPurchase;
  item->SetTransaction(transaction);
  _progress->AddCount();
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
  Core::GeneralCoroutine::WaitUntilReady(IsConnected, [this, &item] { ConfirmPendingPurchase(item); });
}

void PurchasingImplementor::ConfirmPendingPurchase(PurchasingItem& item) {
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
