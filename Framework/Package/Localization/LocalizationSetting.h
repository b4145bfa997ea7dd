#pragma once
#include <string>

#include "Framework/Package/Core/BaseProgress.h"
#include "Framework/Package/Localization/Language.h"

namespace Halvex::Framework::Localization {

/// The chosen language, kept on the device, e.g. {"currentLanguage":1}.
class LocalizationSetting : public Core::Progress<LocalizationSetting> {
 public:
  static constexpr const char* KEY = "_Localization_Setting_";

  std::string KEYWORD() const override { return KEY; }
  bool SyncWithCloudSave() const override { return false; }

  Language GetLanguage() const { return currentLanguage; }
  /// Stores the language and saves it at once.
  void SetLanguage(Language language) {
    currentLanguage = language;
    Save();
  }

  template <class V>
  void Reflect(V& v) {
    v("currentLanguage", currentLanguage);
  }

  Language currentLanguage = Language::EN;
};

}  // namespace Halvex::Framework::Localization
