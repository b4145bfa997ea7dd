#pragma once
// Sample of the purchasing package: starts the store with the sample as its handler, buys the
// chosen item, and grants or refuses it once the developer plays the server's answer.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/Purchasing/IPurchasingHandler.h"

namespace Halvex::Framework::Purchasing {
class PurchasingManager;
}

namespace Halvex::Framework::Purchasing::Example {

class PurchasingExample : public Engine::Behaviour, public IPurchasingHandler {
 public:
  static constexpr const char* TAB = "Example/Purchasing";
  static constexpr const char* GOLD_100 = "test_consumable_1";
  static constexpr const char* GOLD_120 = "test_consumable_2";
  static constexpr const char* GOLD_130 = "test_consumable_3";

  PurchasingExample() = default;

  void OnInitializeSuccess(const std::vector<PurchasingItem*>& items) override;
  void OnInitializeFailed(const std::string& failureReason) override;
  void OnPurchaseSuccess(PurchasingItem& purchaseItem) override;
  void OnPurchaseFailed(PurchasingItem& purchaseItem, PurchasingFailureReason failureReason) override;

  /// Plays the server's answer to the purchase that waits for one.
  void TriggerValidate(bool isValid);
  void ProcessItem(const std::string& itemId);
  int gold() const { return gold_; }

 protected:
  void Start() override;

 private:
  void InitDebug();
  void InitIAPItems();

  PurchasingManager* iap = nullptr;
  int gold_ = 0;
  bool isServerSimulationComplete = false;
  bool isServerSimulationValid = true;
  int chosenItem = 0;
  bool itemsShown_ = false;
};

}  // namespace Halvex::Framework::Purchasing::Example
