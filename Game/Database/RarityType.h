#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// Rarity of tenants and facilities; tables store it as a name.
enum class RarityType {
  Bronze = 0,
  Silver = 1,
  Gold = 2,
};

constexpr std::array<std::string_view, 3> EnumMemberNames(RarityType) {
  return {"Bronze", "Silver", "Gold"};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
