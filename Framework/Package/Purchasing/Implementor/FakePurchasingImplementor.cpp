/*
 * Imitates a store with timers and the preferences store. Requests wait on a real-time delay and
 * then call the same base class methods that a real store's answers reach, so state, counting and
 * handler calls follow the shared path. At most one pending purchase is kept, under a single key,
 * and it is removed once it has been delivered.
 */
#include "Framework/Package/Purchasing/Implementor/FakePurchasingImplementor.h"

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/GeneralUtility.h"

namespace Halvex::Framework::Purchasing::Implementor {

using Config::SimulationMode;

void FakePurchasingImplementor::Init(const std::vector<PurchasingItem*>& purchaseItems) {
  // Built now and moved into the callback, so the wait does not depend on the caller's vector.
  PurchasingMetadataMap listings = GetFakeMetadata(purchaseItems);
  Core::GeneralCoroutine::WaitForSeconds(
      INITIALIZE_SECONDS,
      [this, listings = std::move(listings)] {
        // Readiness comes first: the other way round, the handler would hear of a purchase before
        // the start, and ReadyToPurchase would overwrite PendingPurchase.
        InitializeSuccess(listings);
        LoadFakePendingPurchase();
      },
      true);
}

void FakePurchasingImplementor::Purchase(const std::string& iapID) {
  Core::GeneralCoroutine::WaitForSeconds(
      PURCHASE_SECONDS, [this, iapID] { AnswerPurchase(iapID); }, true);
}

void FakePurchasingImplementor::RestorePurchase() {
  Core::GeneralCoroutine::WaitForSeconds(
      PURCHASE_SECONDS,
      [this] {
        // Delivered before completion, so the purchase is reported while the restore is still
        // running.
        LoadFakePendingPurchase();
        RestorePurchaseComplete(true);
      },
      true);
}

void FakePurchasingImplementor::AnswerPurchase(const std::string& iapID) {
  const PurchasingItemTransaction receipt(
      "Transaction " + iapID, "Receipt " + iapID + " " + std::to_string(Core::GeneralUtility::GetCurrentDeviceTime()));
  // The mode is read when the store answers, so a switch while waiting applies.
  switch (Config::PurchasingConfig::simulation.simulationMode) {
    case SimulationMode::AlwaysSuccess: PurchaseSuccess(iapID, receipt); break;
    case SimulationMode::AlwaysFail: PurchaseFailed(iapID, receipt, PurchasingFailureReason::Unknown); break;
    case SimulationMode::AlwaysPending:
      // Saved before the failure is reported, so a later start or restore can find it; a second
      // pending purchase replaces the first.
      SetFakePendingPurchase(iapID);
      PurchaseFailed(iapID, receipt, PurchasingFailureReason::ExistingPurchasePending);
      break;
  }
}

PurchasingMetadataMap FakePurchasingImplementor::GetFakeMetadata(const std::vector<PurchasingItem*>& items) {
  PurchasingMetadataMap listings;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The third item has i = 2, so n = 3: "Title 3", "Rp 3000" and a price of 3000.
    const std::int64_t n = static_cast<std::int64_t>(i) + 1;
    const std::string number = std::to_string(n);
    listings.emplace_back(items[i]->Definition().IapID(),
                          PurchasingItemMetadata("Title " + number, "Desc " + number, "IDR",
                                                 "Rp " + std::to_string(n * 1000), Decimal::FromInteger(n * 1000)));
  }
  return listings;
}

void FakePurchasingImplementor::SetFakePendingPurchase(const std::string& iapID) {
  Engine::PlayerPrefs::SetString(FAKE_PENDING, iapID);
  Engine::PlayerPrefs::Save();
}

void FakePurchasingImplementor::LoadFakePendingPurchase() {
  if (!Engine::PlayerPrefs::HasKey(FAKE_PENDING)) return;
  const std::string iapID = Engine::PlayerPrefs::GetString(FAKE_PENDING);
  if (!iapID.empty()) PurchaseSuccess(iapID, PurchasingItemTransaction("Transaction " + iapID, "Receipt " + iapID));
  // Removed after delivery, so a stop in between leaves the purchase for the next start. An empty
  // id is removed without being delivered.
  Engine::PlayerPrefs::DeleteKey(FAKE_PENDING);
  Engine::PlayerPrefs::Save();
}

}  // namespace Halvex::Framework::Purchasing::Implementor
