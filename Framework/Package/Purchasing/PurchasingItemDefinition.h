/*
 * Holds the pair that identifies a product, its store id and its type, both of which can be
 * changed after construction.
 */
#pragma once
#include <string>
#include <utility>

#include "Framework/Package/Purchasing/PurchasingItemType.h"

namespace Halvex::Framework::Purchasing {

/// A product's identity at the store.
class PurchasingItemDefinition {
 public:
  PurchasingItemDefinition(std::string iapID, PurchasingItemType type) : iapID_(std::move(iapID)), type_(type) {}

  /// The store's product id.
  const std::string& IapID() const { return iapID_; }
  // PurchasingManager compares this text on each lookup, so after a change the old id no longer
  // finds this item.
  void SetIapID(std::string iapID) { iapID_ = std::move(iapID); }
  PurchasingItemType Type() const { return type_; }
  void SetType(PurchasingItemType type) { type_ = type; }

 private:
  std::string iapID_;
  PurchasingItemType type_;
};

}  // namespace Halvex::Framework::Purchasing
