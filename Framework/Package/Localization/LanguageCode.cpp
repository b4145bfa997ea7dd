/*
 * Maps a device code to a language by upper-casing a copy, ASCII letters only, and comparing whole
 * codes: "idn" becomes "IDN" and gives ID.
 */
#include "Framework/Package/Localization/LanguageCode.h"

#include <string>

namespace Halvex::Framework::Localization {

Language LanguageCode::GetLanguage(std::string_view languageCode) {
  std::string upper(languageCode);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (const Entry& entry : LANG_CODE) {
    for (const std::string_view code : entry.codes) {
      if (code == upper) return entry.language;
    }
  }
  return Language::EN;
}

}  // namespace Halvex::Framework::Localization
