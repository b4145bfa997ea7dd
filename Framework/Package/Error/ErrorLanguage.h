#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Error {

/// The languages the error popup and the support mail are written in; separate from the
/// localisation package's own.
enum class ErrorLanguage {
  EN = 0,
  ID = 1,
};

inline constexpr std::array<Core::EnumMember<ErrorLanguage>, 2> kErrorLanguageMembers = {{
    {"EN", ErrorLanguage::EN},
    {"ID", ErrorLanguage::ID},
}};

constexpr std::span<const Core::EnumMember<ErrorLanguage>> EnumMembers(ErrorLanguage) { return kErrorLanguageMembers; }

}  // namespace Halvex::Framework::Error
