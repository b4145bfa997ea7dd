#pragma once
#include <optional>
#include <string>

#include "Framework/Package/Analytic/EventPayload.h"

namespace Halvex::Framework::Analytic::Item {

/// An in-game item bought with an in-game currency.
struct VirtualItem {
  std::optional<std::string> Id;
  std::optional<std::string> Type;
  /// None is left out of the payload.
  std::optional<std::string> Currency;
  float Price = 0.0f;

  /// "id", "type", "currency" and "price", skipping the texts that are none.
  EventPayload GetPayload() const {
    EventPayload payload;
    if (Id) payload.Add("id", *Id);
    if (Type) payload.Add("type", *Type);
    if (Currency) payload.Add("currency", *Currency);
    payload.Add("price", Price);
    return payload;
  }
};

}  // namespace Halvex::Framework::Analytic::Item
