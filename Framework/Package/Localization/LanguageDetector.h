#pragma once
#include <string>

#include "Framework/Package/Localization/Language.h"

namespace Halvex::Framework::Localization {

/// The device's language, read through the device service (which it initialises).
class LanguageDetector {
 public:
  LanguageDetector() = delete;

  static std::string GetDeviceLanguageCode();
  static Language GetDeviceLanguage();
};

}  // namespace Halvex::Framework::Localization
