#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// What a tenant strengthens; tables store it as a number.
enum class TenantEffectType {
  Income = 0,
  Speed = 1,
};

constexpr std::array<std::string_view, 2> EnumMemberNames(TenantEffectType) {
  return {"Income", "Speed"};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
