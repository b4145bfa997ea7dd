#pragma once
#include "Framework/Package/Error/ErrorLanguage.h"

namespace Halvex::Framework::Error {

namespace Config {
class ErrorConfig;
}

/// Chooses the language of the popup and the mail.
class ErrorLanguageDetector {
 public:
  /// `config` may be null (no settings): the default of a fresh settings asset then applies.
  void Init(const Config::ErrorConfig* config) { _config = config; }

  /// The localisation service's language when the settings ask for it, else their default.
  ErrorLanguage GetErrorLanguage();
  /// Initialises localisation (which may choose and save a language), then ID for ID and EN
  /// for anything else.
  ErrorLanguage GetLanguageFromLocalization();

 private:
  const Config::ErrorConfig* _config = nullptr;
};

}  // namespace Halvex::Framework::Error
