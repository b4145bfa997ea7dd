#pragma once
// Enumerations whose member names matter at run time (log lines, names read from tables) list
// their members once, next to the enumeration, as an ADL-visible function:
//   constexpr std::span<const EnumMember<Orientation>> EnumMembers(Orientation);
// Name lookups in both directions are then written once, here.
#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Halvex::Framework::Core {

template <class T>
struct EnumMember {
  std::string_view name;
  T value;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  { EnumMembers(value) } -> std::convertible_to<std::span<const EnumMember<T>>>;
};

/// The member name of `value`, or nothing when `value` names no member.
template <NamedEnum T>
constexpr std::optional<std::string_view> FindEnumName(T value) {
  for (const EnumMember<T>& member : EnumMembers(T{})) {
    if (member.value == value) return member.name;
  }
  return std::nullopt;
}

/// The member whose name is exactly `name`.
template <NamedEnum T>
constexpr std::optional<T> FindEnumValue(std::string_view name) {
  for (const EnumMember<T>& member : EnumMembers(T{})) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace Halvex::Framework::Core
