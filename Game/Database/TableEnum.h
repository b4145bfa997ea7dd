#pragma once
// Enumerated values that game tables store as member names. Each enumeration declares
// `EnumMemberNames(T)` (found by argument lookup) listing its names in value order.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// A table names an enumeration member that does not exist.
class TableEnumException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Detail {
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace Detail

/// The member named `name`; throws TableEnumException when none matches.
template <class T>
T ParseTableEnum(std::string_view name, bool ignoreCase) {
  const auto names = EnumMemberNames(T{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (ignoreCase ? Detail::EqualsIgnoringCase(names[i], name) : names[i] == name) return static_cast<T>(i);
  }
  throw TableEnumException("\"" + std::string(name) + "\" names no member of the enumeration");
}

/// The declared name of `value`, or an empty text for a value outside the enumeration.
template <class T>
std::string_view TableEnumName(T value) {
  const auto names = EnumMemberNames(T{});
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
