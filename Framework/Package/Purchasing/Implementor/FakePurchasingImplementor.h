#pragma once
// The simulated store: fixed listings after 4 seconds of real time, purchase answers after 2,
// as the settings' simulation mode says. A purchase left pending is kept in the preferences
// store and delivered right after the next simulated start.
#include <string>
#include <vector>

#include "Framework/Package/Purchasing/Implementor/PurchasingImplementor.h"

namespace Halvex::Framework::Purchasing::Implementor {

class FakePurchasingImplementor final : public PurchasingImplementor {
 public:
  /// Preferences key of the simulated pending purchase; its value is the store id.
  static constexpr const char* FAKE_PENDING = "_Fake_Pending_Purchase_";
  static constexpr float INITIALIZE_SECONDS = 4.0f;
  static constexpr float PURCHASE_SECONDS = 2.0f;

  using PurchasingImplementor::ConfirmPendingPurchase;
  using PurchasingImplementor::Init;

  void Init(const std::vector<PurchasingItem*>& purchaseItems) override;
  void Purchase(const std::string& iapID) override;
  void ConfirmPendingPurchase(const std::string&) override {}
  /// After the purchase delay: a kept pending purchase is delivered, then the restore completes.
  void RestorePurchase() override;

  /// Item n (from 1) is "Title n", "Desc n", "IDR", "Rp " + n × 1000, n × 1000.
  static PurchasingMetadataMap GetFakeMetadata(const std::vector<PurchasingItem*>& items);
  static void SetFakePendingPurchase(const std::string& iapID);
  /// Delivers a kept pending purchase as a success, then forgets it.
  void LoadFakePendingPurchase();

 private:
  void AnswerPurchase(const std::string& iapID);
};

}  // namespace Halvex::Framework::Purchasing::Implementor
