#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// When a purchasable pack is offered; tables store it as a number.
enum class PurchaseSpawnType {
  Always = 0,
  OneTime = 1,
  SpecialDay = 2,
};

constexpr std::array<std::string_view, 3> EnumMemberNames(PurchaseSpawnType) {
  return {"Always", "OneTime", "SpecialDay"};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
