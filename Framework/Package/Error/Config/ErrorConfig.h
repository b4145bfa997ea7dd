#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Error/Config/ErrorPopupConfig.h"
#include "Framework/Package/Error/Config/ErrorStringConfig.h"
#include "Framework/Package/Error/ErrorLanguage.h"
#include "Framework/Package/Error/ErrorOrientation.h"
#include "Framework/Package/Error/ErrorString.h"

namespace Engine {
class ObjectTemplate;
}

namespace Halvex::Framework::Error::Config {

/// The error package's settings asset.
class ErrorConfig {
 public:
  static constexpr std::string_view DEFAULT = "_Error_/ErrorConfig";
  static constexpr std::string_view CUSTOM = "Error/ErrorConfig";

  /// Whether a logged exception is processed at all; the debug page switches it at run time.
  bool EnableAutoDetectError = true;

  /// The project's copy, else the framework's; null when neither exists (the next call looks
  /// again). Writable, since the debug page flips EnableAutoDetectError in place.
  static ErrorConfig* Instance();

  const std::string& ErrorMailAdress() const { return _errorMailAdress; }
  /// Take the language from the localisation service instead of DefaultLanguage.
  bool AutoDetectLanguage() const { return _autoDetectLanguage; }
  ErrorLanguage DefaultLanguage() const { return _defaultLanguage; }

  /// The texts of the first entry for `language`; null when there is none.
  const ErrorString* GetErrorString(ErrorLanguage language) const;
  /// The registered template named by the first entry for `orientation`; null when there is no
  /// entry or nothing is registered at its path.
  const Engine::ObjectTemplate* GetErrorPopupPrefab(ErrorOrientation orientation) const;
  /// The template path of the first entry for `orientation`; empty when there is none.
  std::string GetErrorPopupPrefabPath(ErrorOrientation orientation) const;

  template <class V>
  void Reflect(V& v) {
    v("EnableAutoDetectError", EnableAutoDetectError);
    v("_autoDetectLanguage", _autoDetectLanguage);
    v("_defaultLanguage", _defaultLanguage);
    v("_errorMailAdress", _errorMailAdress);
    v("_errorPopupPrefab", _errorPopupPrefab);
    v("_errorStrings", _errorStrings);
  }

 private:
  bool _autoDetectLanguage = false;
  ErrorLanguage _defaultLanguage = ErrorLanguage::ID;
  std::string _errorMailAdress;
  std::vector<ErrorPopupConfig> _errorPopupPrefab;
  std::vector<ErrorStringConfig> _errorStrings;
};

}  // namespace Halvex::Framework::Error::Config
