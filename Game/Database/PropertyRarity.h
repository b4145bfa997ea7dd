#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// Rarity of a room prop.
enum class PropertyRarity {
  Common = 0,
  Uncommon = 1,
  Rare = 2,
};

constexpr std::array<std::string_view, 3> EnumMemberNames(PropertyRarity) {
  return {"Common", "Uncommon", "Rare"};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
