/*
 * Starts the attribution SDK from the settings asset and the application's own configuration, and
 * passes the debug tab on to AppsflyerDebug.
 */
#include "Framework/Integrator/Appsflyer/AppsflyerIntegrator.h"

#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Framework/Integrator/Appsflyer/AppsflyerConfig.h"
#include "Framework/Integrator/Appsflyer/AppsflyerDebug.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Sdk/Attribution/AppsFlyer.h"

namespace Halvex::Framework::Integrator::Appsflyer {

void AppsflyerIntegrator::InitSDK() {
  const std::optional<AppsflyerConfig> config = AppsflyerConfig::GetInstance();
  // Without settings there is no key to pass, so neither SDK call is made; the message names both
  // asset paths that were tried.
  if (!config) {
    Engine::Log::Error(std::string("Appsflyer settings not found at \"") + std::string(AppsflyerConfig::CUSTOM) +
                       "\" or \"" + std::string(AppsflyerConfig::DEFAULT) + "\"; the attribution SDK is not started");
    return;
  }
  const Core::AppConfig* app = Core::AppConfig::Instance();
  // A missing application configuration is tolerated: the id is then empty and the start goes on.
  const std::string applicationId = app != nullptr ? app->android.packageName : std::string();
  Sdk::Attribution::AppsFlyer::InitSDK(config->Get(Core::AppConfig::ENVIRONMENT).devKey, applicationId);
  // Must follow InitSDK, which supplies the key and the application id.
  Sdk::Attribution::AppsFlyer::StartSDK();
}

void AppsflyerIntegrator::InitDebug() { AppsflyerDebug::Init(); }

}  // namespace Halvex::Framework::Integrator::Appsflyer
