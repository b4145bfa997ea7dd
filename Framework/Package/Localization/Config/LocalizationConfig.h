#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Core/SettingsAsset.h"
#include "Framework/Package/Localization/Language.h"

namespace Halvex::Framework::Localization::Config {

/// The localisation package's settings asset.
struct LocalizationConfig {
  static constexpr std::string_view DEFAULT = "_Localization_/LocalizationConfig";
  static constexpr std::string_view CUSTOM = "Localization/LocalizationConfig";

  /// On first use, take the device language rather than `_defaultLanguage`.
  bool _autoDetectLanguage = false;
  Language _defaultLanguage = Language::EN;
  /// The string types offered by the debug tab.
  std::vector<std::string> StringType;

  /// The project copy, else the framework copy; null when neither exists.
  static const LocalizationConfig* Instance() { return Core::SettingsAsset<LocalizationConfig>::Instance(); }

  bool AutoDetectLanguage() const { return _autoDetectLanguage; }
  Language DefaultLanguage() const { return _defaultLanguage; }

  /// The asset's string types; empty when there is no asset.
  static std::vector<std::string> GetStringType() {
    const LocalizationConfig* config = Instance();
    return config != nullptr ? config->StringType : std::vector<std::string>{};
  }

  template <class V>
  void Reflect(V& v) {
    v("_autoDetectLanguage", _autoDetectLanguage);
    v("_defaultLanguage", _defaultLanguage);
    v("StringType", StringType);
  }
};

}  // namespace Halvex::Framework::Localization::Config
