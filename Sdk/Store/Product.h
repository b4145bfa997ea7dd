#pragma once
#include <cstdint>
#include <string>

#include "Sdk/Store/ProductType.h"

namespace Sdk::Store {

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// The store's listing of a product, in the player's language and currency.
struct ProductMetadata {
  std::string localizedTitle;
  std::string localizedDescription;
  /// Ready to show, with the currency sign ("Rp 15.000").
  std::string localizedPriceString;
  /// ISO 4217.
  std::string isoCurrencyCode;
  /// The price in millionths of the currency unit, as the platform store reports it.
  std::int64_t localizedPriceMicros = 0;
};

/// One product as the store controller knows it, with the receipt of its latest purchase.
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionID;
  std::string receipt;
};

}  // namespace Sdk::Store
