#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// Gender of a tenant; tables store it as a name.
enum class TenantGenderType {
  Male = 0,
  Female = 1,
};

constexpr std::array<std::string_view, 2> EnumMemberNames(TenantGenderType) {
  return {"Male", "Female"};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
