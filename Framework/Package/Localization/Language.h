#pragma once
#include <array>
#include <span>
#include <string>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Localization {

enum class Language {
  EN = 0,
  ID = 1,
};

inline constexpr std::array<Core::EnumMember<Language>, 2> kLanguageMembers = {{
    {"EN", Language::EN},
    {"ID", Language::ID},
}};

constexpr std::span<const Core::EnumMember<Language>> EnumMembers(Language) { return kLanguageMembers; }

/// The member name, or the integer value for a value that names no member.
inline std::string LanguageName(Language language) {
  if (const auto name = Core::FindEnumName(language)) return std::string(*name);
  return std::to_string(static_cast<int>(language));
}

}  // namespace Halvex::Framework::Localization
