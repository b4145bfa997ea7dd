/*
 * Fills the ad network's debug tab with one text line per id. Init registers callbacks instead of
 * values, and each callback loads the settings again when it is run, so nothing is cached here.
 */
#include "Framework/Integrator/Admob/AdmobDebug.h"

#include <functional>
#include <optional>
#include <string>

#include "Framework/Integrator/Admob/AdmobConfig.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Integrator::Admob {

namespace {
// One field of this build's block, or empty text when the settings are missing.
std::function<std::string()> Read(std::string AdmobAppConfig::*field) {
  // Captures only the member pointer, by value, so the callback stays valid after Read has
  // returned.
  return [field] {
    const std::optional<AdmobConfig> config = AdmobConfig::GetInstance();
    // Returns the text by value because the loaded settings are a local that ends with the call.
    return config ? config->Get(Core::AppConfig::ENVIRONMENT).*field : std::string();
  };
}
}  // namespace

void AdmobDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  debug.AddInspector("App Name", TAB, Read(&AdmobAppConfig::appName));
  debug.AddInspector("App ID", TAB, Read(&AdmobAppConfig::appID));
  debug.AddInspector("Banner ID", TAB, Read(&AdmobAppConfig::bannerID));
  debug.AddInspector("Interstitial ID", TAB, Read(&AdmobAppConfig::interstitialID));
  debug.AddInspector("Video Rewarded ID", TAB, Read(&AdmobAppConfig::videoRewardedID));
}

}  // namespace Halvex::Framework::Integrator::Admob
