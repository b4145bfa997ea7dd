/*
 * Stores the texts and the price that describe a product to the player. An item keeps one such
 * object and overwrites it in place, so a reference to it shows the newest listing after each
 * SetMetadata.
 */
#pragma once
#include <string>
#include <utility>

#include "Framework/Package/Purchasing/Decimal.h"

namespace Halvex::Framework::Purchasing {

/// A product's listing as the store reports it.
class PurchasingItemMetadata {
 public:
  // The state before a listing has been set: the four texts are empty.
  PurchasingItemMetadata() = default;
  PurchasingItemMetadata(std::string title, std::string description, std::string currency, std::string priceString,
                         Decimal priceValue)
      : title_(std::move(title)),
        description_(std::move(description)),
        currency_(std::move(currency)),
        priceString_(std::move(priceString)),
        priceValue_(priceValue) {}

  // The text getters return references into this object, so a later setter changes what a kept
  // reference shows; copy the string to keep the old text.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Description() const { return description_; }
  void SetDescription(std::string description) { description_ = std::move(description); }
  /// ISO 4217 code of the price's currency.
  const std::string& Currency() const { return currency_; }
  void SetCurrency(std::string currency) { currency_ = std::move(currency); }
  /// The localised price text, ready to show.
  const std::string& PriceString() const { return priceString_; }
  void SetPriceString(std::string priceString) { priceString_ = std::move(priceString); }
  Decimal PriceValue() const { return priceValue_; }
  // Changes the amount alone; the price text and the currency keep their old values.
  void SetPriceValue(Decimal priceValue) { priceValue_ = priceValue; }

  /// Copies the five values of `metadata`.
  void SetMetadata(const PurchasingItemMetadata& metadata) { *this = metadata; }
  // Builds a complete new listing and assigns it, so no field of the previous one survives; an
  // empty argument clears its field.
  void SetMetadata(std::string title, std::string description, std::string currency, std::string priceString,
                   Decimal priceValue) {
    *this = PurchasingItemMetadata(std::move(title), std::move(description), std::move(currency),
                                   std::move(priceString), priceValue);
  }

 private:
  std::string title_;
  std::string description_;
  std::string currency_;
  std::string priceString_;
  Decimal priceValue_;
};

}  // namespace Halvex::Framework::Purchasing
