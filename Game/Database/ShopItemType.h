#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// Whether a shop item can be bought again; tables store it as a number.
enum class ShopItemType {
  AlwaysAvailable = 0,
  OneTimePurchase = 1,
};

constexpr std::array<std::string_view, 2> EnumMemberNames(ShopItemType) {
  return {"AlwaysAvailable", "OneTimePurchase"};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
