/*
 * Gives the purchasing tests a handler that only records and a fixture that prepares settings and
 * store listings. A test writes products and listings first, passes handler_ to the manager's
 * Init, steps frames and then reads the recorded vectors. The handler neither confirms nor
 * rejects, so a successful purchase stays pending until the test decides.
 */
#pragma once
// The monetisation fixture with the purchasing package at hand: a handler that records every
// result, and the store's listings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Purchasing/IPurchasingHandler.h"
#include "Framework/Package/Purchasing/PurchasingManager.h"
#include "Sdk/Store/StoreSimulator.h"

namespace Testing {

class RecordingPurchasingHandler : public Halvex::Framework::Purchasing::IPurchasingHandler {
 public:
  using Item = Halvex::Framework::Purchasing::PurchasingItem;
  using Reason = Halvex::Framework::Purchasing::PurchasingFailureReason;

  // One entry per callback, so the outer size tells how often the start was reported, even when
  // the item list was empty.
  void OnInitializeSuccess(const std::vector<Item*>& items) override { initialized.push_back(items); }
  void OnInitializeFailed(const std::string& failureReason) override { initializeFailures.push_back(failureReason); }
  void OnPurchaseSuccess(Item& purchaseItem) override { purchased.push_back(&purchaseItem); }
  void OnPurchaseFailed(Item& purchaseItem, Reason failureReason) override {
    failed.push_back({&purchaseItem, failureReason});
  }

  struct Failure {
    Item* item;
    Reason reason;
  };
  std::vector<std::vector<Item*>> initialized;
  std::vector<std::string> initializeFailures;
  // Pointers to the manager's own items, not copies: their transaction and metadata show the
  // current values, not those at the time of the callback.
  std::vector<Item*> purchased;
  std::vector<Failure> failed;
};

class PurchasingTestBase : public MonetisationFixture {
 protected:
  static Halvex::Framework::Purchasing::PurchasingManager& Purchasing() {
    return Halvex::Framework::Core::QVR::Purchasing();
  }

  /// Project settings with these products (consumables) for the given store vendor value.
  void WriteProducts(const std::vector<std::string>& ids, int vendor = 0) {
    std::string items;
    for (const std::string& id : ids) {
      // The comma goes before the second and later items, so {"a", "b"} gives two objects with one
      // comma between them and an empty list gives an empty array.
      items += (items.empty() ? "" : ",") + std::string("{\"iapID\": \"") + id + "\", \"type\": 0}";
    }
    WriteSettings("Purchasing/PurchasingConfig",
                  "{\"enableDefaultAnalyticEvent\": true, \"vendorUsed\": " + std::to_string(vendor) +
                      ", \"data\": {\"android\": {\"items\": [" + items + "]}}}");
  }

  // Call it before the store starts. The amount is in millionths, so 15'000'000'000 stands for
  // 15000, and it is not checked against the text.
  static void ListInStore(const std::string& id, const std::string& priceText, std::int64_t priceMicros) {
    Sdk::Store::StoreSimulator::SetListing(id, {"Title of " + id, "About " + id, priceText, "IDR", priceMicros});
  }

  RecordingPurchasingHandler handler_;
};

}  // namespace Testing
