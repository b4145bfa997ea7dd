#pragma once
// One product the game can buy: its identity, its store listing and its latest receipt. The
// purchasing manager owns the items for the whole process; everyone else holds them by reference
// and sees the listing and receipt objects overwritten in place.
#include <string>
#include <utility>

#include "Framework/Package/Purchasing/PurchasingItemDefinition.h"
#include "Framework/Package/Purchasing/PurchasingItemMetadata.h"
#include "Framework/Package/Purchasing/PurchasingItemTransaction.h"

namespace Halvex::Framework::Purchasing {

class PurchasingItem {
 public:
  PurchasingItem(std::string iapID, PurchasingItemType type) : definition_(std::move(iapID), type) {}
  /// A copy of `definition`'s values; the given object is not kept.
  explicit PurchasingItem(const PurchasingItemDefinition& definition)
      : definition_(definition.IapID(), definition.Type()) {}
  PurchasingItem(const PurchasingItem&) = delete;
  PurchasingItem& operator=(const PurchasingItem&) = delete;

  const PurchasingItemDefinition& Definition() const { return definition_; }
  PurchasingItemDefinition& Definition() { return definition_; }
  const PurchasingItemMetadata& Metadata() const { return metadata_; }
  const PurchasingItemTransaction& Transaction() const { return transaction_; }

  void SetMetadata(const PurchasingItemMetadata& metadata) { metadata_.SetMetadata(metadata); }
  void SetMetadata(std::string title, std::string description, std::string currency, std::string priceString,
                   Decimal priceValue) {
    metadata_.SetMetadata(std::move(title), std::move(description), std::move(currency), std::move(priceString),
                          priceValue);
  }
  void SetTransaction(const PurchasingItemTransaction& transaction) { transaction_.SetTransaction(transaction); }
  void SetTransaction(std::string transactionID, std::string receipt) {
    transaction_.SetTransaction(std::move(transactionID), std::move(receipt));
  }

 private:
  PurchasingItemDefinition definition_;
  PurchasingItemMetadata metadata_;
  PurchasingItemTransaction transaction_;
};

}  // namespace Halvex::Framework::Purchasing
