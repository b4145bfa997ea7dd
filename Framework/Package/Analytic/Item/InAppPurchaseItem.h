#pragma once
#include <optional>
#include <string>

#include "Framework/Package/Analytic/EventPayload.h"

namespace Halvex::Framework::Analytic::Item {

/// A store purchase as analytics see it.
struct InAppPurchaseItem {
  std::optional<std::string> Id;
  std::optional<std::string> Currency;
  float Price = 0.0f;

  /// "id", "currency" and "price", skipping the texts that are none.
  EventPayload GetPayload() const {
    EventPayload payload;
    if (Id) payload.Add("id", *Id);
    if (Currency) payload.Add("currency", *Currency);
    payload.Add("price", Price);
    return payload;
  }
};

}  // namespace Halvex::Framework::Analytic::Item
