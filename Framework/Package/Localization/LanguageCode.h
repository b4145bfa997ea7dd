#pragma once
#include <array>
#include <span>
#include <string_view>

#include "Framework/Package/Localization/Language.h"

namespace Halvex::Framework::Localization {

/// The device language codes each language answers to.
class LanguageCode {
  static constexpr std::string_view kIndonesianCodes[] = {"ID", "IDN"};
  static constexpr std::string_view kEnglishCodes[] = {"EN", "ENG", "US", "USA"};

 public:
  struct Entry {
    Language language;
    std::span<const std::string_view> codes;
  };

  /// Walked in this order: the first language listing a code wins.
  static constexpr std::array<Entry, 2> LANG_CODE = {{
      {Language::ID, kIndonesianCodes},
      {Language::EN, kEnglishCodes},
  }};

  LanguageCode() = delete;

  /// The language of a device code in any letter case; `EN` for a code no language lists.
  static Language GetLanguage(std::string_view languageCode);
};

}  // namespace Halvex::Framework::Localization
