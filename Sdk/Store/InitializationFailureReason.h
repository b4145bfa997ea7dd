#pragma once
#include <array>
#include <string_view>

namespace Sdk::Store {

/// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

/// The reason's name, as the store reports it.
constexpr std::string_view ToString(InitializationFailureReason reason) {
  constexpr std::array<std::string_view, 3> names = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
  const auto index = static_cast<std::size_t>(reason);
  return index < names.size() ? names[index] : std::string_view("Unknown");
}

}  // namespace Sdk::Store
