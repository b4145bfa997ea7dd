/*
 * Walks a purchase from store start to grant, with debug buttons playing the server that validates
 * it. Start adds the "Init IAP" button, which hands a relay to the purchasing manager; a
 * successful start then adds the item rows. A paid purchase waits on two shared flags until
 * TriggerValidate sets them, and is then either granted and confirmed or rejected. Gold changes in
 * ProcessItem, which the accepted branch calls.
 */
#include "Framework/Sample/Purchasing/PurchasingExample.h"

#include "Engine/Core/Ref.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Purchasing/PurchasingManager.h"
#include "Framework/Sample/Core/HandlerRelay.h"

namespace Halvex::Framework::Purchasing::Example {

namespace {

using Core::QVR;

// A purchase paid after the sample is gone stays pending at the store, which delivers it again.
class Relay : public IPurchasingHandler, public Core::Example::HandlerRelay<PurchasingExample> {
 public:
  // The overrides here pass their arguments to Forward together with the matching member of the
  // sample, so the manager holds the relay and not the component.
  void OnInitializeSuccess(const std::vector<PurchasingItem*>& items) override {
    Forward(&PurchasingExample::OnInitializeSuccess, items);
  }
  void OnInitializeFailed(const std::string& failureReason) override {
    Forward(&PurchasingExample::OnInitializeFailed, failureReason);
  }
  void OnPurchaseSuccess(PurchasingItem& purchaseItem) override {
    Forward(&PurchasingExample::OnPurchaseSuccess, purchaseItem);
  }
  void OnPurchaseFailed(PurchasingItem& purchaseItem, PurchasingFailureReason failureReason) override {
    Forward(&PurchasingExample::OnPurchaseFailed, purchaseItem, failureReason);
  }
};

}  // namespace

void PurchasingExample::Start() {
  // Set before the rows are added, because their callbacks use this pointer without a null check.
  iap = &QVR::Purchasing();
  InitDebug();
}

void PurchasingExample::InitDebug() {
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init IAP", TAB, [this] {
    auto& relay = Core::Example::ProcessRelay<Relay>();
    // The relay gets its target before Init receives it, so a callback raised during Init already
    // has somewhere to go. AimAt is also told whether the manager was initialised before this
    // press.
    relay.AimAt(this, iap->IsInitialized());
    iap->Init(relay);  // no definitions: the products of the settings
  });
  debug.AddInspector("Purchasing State", TAB, [this] { return Core::StringFormat::ToText(iap->State()); });
}

// Adds the rows that need the product list, which is why it waits for the store's success instead
// of running in Start.
void PurchasingExample::InitIAPItems() {
  // One set of rows, however often the store reports that it started.
  if (itemsShown_) return;
  itemsShown_ = true;
  std::vector<std::string> ids;
  // The ids keep the order of the manager's items, so a dropdown index picks the same product in
  // the purchase button below.
  for (const PurchasingItem* item : iap->GetPurchasingItems()) ids.push_back(item->Definition().IapID());
  auto& debug = QVR::Debug();
  auto owned = debug.OwnedBy(this);
  debug.AddInspector("Gold", TAB, [this] { return Core::StringFormat::ToText(gold_); });
  debug.AddDropdown(
      "Choose Item", TAB, [this] { return chosenItem; }, [this](int index) { chosenItem = index; }, ids);
  debug.AddButton("Purchase", TAB, [this, ids] {
    // The button holds its own copy of the ids. The range check matters for an empty list, where
    // the initial choice of 0 would already be past the end.
    if (chosenItem >= 0 && chosenItem < static_cast<int>(ids.size())) iap->Purchase(ids[chosenItem]);
  });
  debug.AddButton("Force Valid", TAB, [this] { TriggerValidate(true); });
  debug.AddButton("Force Invalid", TAB, [this] { TriggerValidate(false); });
}

void PurchasingExample::OnInitializeSuccess(const std::vector<PurchasingItem*>&) {
  QVR::Log("IAP Initialize Success");
  InitIAPItems();
}

void PurchasingExample::OnInitializeFailed(const std::string& failureReason) {
  QVR::Log("IAP Initialize Failed, Reason: " + failureReason);
}

// Opens the wait for a simulated server answer; no gold is given at this point.
void PurchasingExample::OnPurchaseSuccess(PurchasingItem& purchaseItem) {
  // Cleared before the wait begins, otherwise an answer left from an earlier purchase would settle
  // this one at once.
  isServerSimulationComplete = false;
  Engine::Ref<PurchasingExample> self(this);
  PurchasingItem* item = &purchaseItem;  // the package owns its items for the process
  // A sample gone before the answer ends the wait without deciding: the purchase stays pending
  // at the store, which delivers it again later.
  Core::GeneralCoroutine::WaitUntilReady([self] { return !self || self->isServerSimulationComplete; },
                                         [self, item] {
                                           PurchasingExample* sample = self.Get();
                                           if (sample == nullptr) return;
                                           if (sample->isServerSimulationValid) {
                                             // The gold is added before the purchase is confirmed,
                                             // so a confirmed purchase has already been through
                                             // ProcessItem.
                                             sample->ProcessItem(item->Definition().IapID());
                                             sample->iap->ConfirmPendingPurchase(*item);
                                             QVR::Log("IAP Purchase Acknowledged - Giving IAP Item");
                                           } else {
                                             sample->iap->RejectPendingPurchase(*item);
                                             QVR::Log("IAP Purchase Rejected - Not Giving Player Item");
                                           }
                                         });
  // Reports that the store took the payment, not that the item was granted.
  QVR::Log("IAP Purchase Success");
}

void PurchasingExample::OnPurchaseFailed(PurchasingItem&, PurchasingFailureReason failureReason) {
  QVR::Log("IAP Purchase Failed, Reason : " + Core::StringFormat::ToText(failureReason));
}

// The verdict is written before the flag that ends the wait, so the continuation reads the
// matching answer. A press made before a purchase succeeds has no effect on it, since
// OnPurchaseSuccess clears the completion flag.
void PurchasingExample::TriggerValidate(bool isValid) {
  isServerSimulationValid = isValid;
  isServerSimulationComplete = true;
}

// Adds the amount tied to the product id: with 100 gold held, test_consumable_2 brings the balance
// to 220. An id outside the three constants leaves the balance unchanged.
void PurchasingExample::ProcessItem(const std::string& itemId) {
  if (itemId == GOLD_100) {
    gold_ += 100;
  } else if (itemId == GOLD_120) {
    gold_ += 120;
  } else if (itemId == GOLD_130) {
    gold_ += 130;
  }
}

}  // namespace Halvex::Framework::Purchasing::Example
