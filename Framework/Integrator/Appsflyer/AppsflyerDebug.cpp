/*
 * Fills the attribution debug tab with two callbacks, each of which loads the settings again when
 * run and picks the block of this build's environment.
 */
#include "Framework/Integrator/Appsflyer/AppsflyerDebug.h"

#include <optional>
#include <string>

#include "Framework/Integrator/Appsflyer/AppsflyerConfig.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Integrator::Appsflyer {

void AppsflyerDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  debug.AddInspector("App Name", TAB, [] {
    const std::optional<AppsflyerConfig> config = AppsflyerConfig::GetInstance();
    return config ? config->Get(Core::AppConfig::ENVIRONMENT).appName : std::string();
  });
  debug.AddInspector("Dev Key", TAB, [] {
    const std::optional<AppsflyerConfig> config = AppsflyerConfig::GetInstance();
    // Shows only whether a key is present, keeping its text off the screen. The && stops at
    // missing settings, which therefore read as false without touching the empty optional.
    return Core::StringFormat::ToText(config && !config->Get(Core::AppConfig::ENVIRONMENT).devKey.empty());
  });
}

}  // namespace Halvex::Framework::Integrator::Appsflyer
