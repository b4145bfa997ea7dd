#pragma once
// The option texts of a dropdown that picks a member of an enumeration.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Debug {

/// The member names of T in value order.
template <Core::NamedEnum T>
std::vector<std::string> DebugOptions() {
  std::vector<std::string> names;
  for (const Core::EnumMember<T>& member : EnumMembers(T{})) names.emplace_back(member.name);
  return names;
}

/// The member of T at a picked index; nothing for an index outside the list.
template <Core::NamedEnum T>
std::optional<T> DebugPick(int index) {
  const auto members = EnumMembers(T{});
  if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return std::nullopt;
  return members[static_cast<std::size_t>(index)].value;
}

/// The index of `value` in T's member list; 0 when it names no member.
template <Core::NamedEnum T>
int DebugIndex(T value) {
  const auto members = EnumMembers(T{});
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].value == value) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace Halvex::Framework::Debug
