/*
 * Asks the device service for its language code, initialising the service first, and hands that
 * string to LanguageCode, whose EN fallback covers a code it does not list.
 */
#include "Framework/Package/Localization/LanguageDetector.h"

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Localization/LanguageCode.h"

namespace Halvex::Framework::Localization {

std::string LanguageDetector::GetDeviceLanguageCode() {
  Device::DeviceManager& device = Core::QVR::Device();
  device.Init();
  return device.GetLanguageID();
}

Language LanguageDetector::GetDeviceLanguage() { return LanguageCode::GetLanguage(GetDeviceLanguageCode()); }

}  // namespace Halvex::Framework::Localization
