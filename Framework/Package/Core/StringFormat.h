#pragma once
// Composite formatting in the form the framework's texts are written in: "{0}" is replaced by
// the first argument, "{1,5}" by the second right-aligned in five columns ("{1,-5}" left),
// "{{" and "}}" stand for single braces.
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Core {

class StringFormat {
 public:
  /// `format` with its items replaced by `args`. Throws std::invalid_argument for an item
  /// that names a missing argument, carries a format specifier, or is not closed, and for a
  /// lone brace.
  static std::string Format(std::string_view format, std::span<const std::string> args);

  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    const std::string texts[] = {std::string(), ToText(args)...};
    return Format(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
  }

  /// An argument as its text: strings as they are, booleans "True"/"False", numbers in their
  /// shortest round-trip form, named enumerations by member name, other enumerations by value.
  template <class T>
  static std::string ToText(const T& value) {
    if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
      return value == nullptr ? std::string() : std::string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
      return std::string(1, value);
    } else if constexpr (NamedEnum<T>) {
      if (auto name = FindEnumName(value)) return std::string(*name);
      return NumberText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_enum_v<T>) {
      return NumberText(static_cast<std::underlying_type_t<T>>(value));
    } else {
      static_assert(std::is_arithmetic_v<T>, "StringFormat arguments are texts, numbers or enumerations");
      return NumberText(value);
    }
  }

 private:
  template <class N>
  static std::string NumberText(N value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
};

}  // namespace Halvex::Framework::Core
