/*
 * Picks the language for the popup and the mail, from the settings' fixed default or from the
 * localisation service.
 */
#include "Framework/Package/Error/ErrorLanguageDetector.h"

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Error/Config/ErrorConfig.h"
#include "Framework/Package/Localization/Language.h"
#include "Framework/Package/Localization/LocalizationManager.h"

namespace Halvex::Framework::Error {

ErrorLanguage ErrorLanguageDetector::GetErrorLanguage() {
  // Covers missing settings: its initialisers leave auto-detection off and the default at ID, so
  // localisation is not started in that case.
  const Config::ErrorConfig fallback;
  const Config::ErrorConfig& config = _config != nullptr ? *_config : fallback;
  return config.AutoDetectLanguage() ? GetLanguageFromLocalization() : config.DefaultLanguage();
}

ErrorLanguage ErrorLanguageDetector::GetLanguageFromLocalization() {
  Localization::LocalizationManager& localization = Core::QVR::Localization();
  localization.Init();
  return localization.GetLanguage() == Localization::Language::ID ? ErrorLanguage::ID : ErrorLanguage::EN;
}

}  // namespace Halvex::Framework::Error
