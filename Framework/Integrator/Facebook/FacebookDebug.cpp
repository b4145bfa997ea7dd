/*
 * Fills the social network's debug tab from two sources: the settings asset for the application's
 * name and id, and the integrator for the SDK's state. Every line is a callback evaluated when
 * read.
 */
#include "Framework/Integrator/Facebook/FacebookDebug.h"

#include <functional>
#include <optional>
#include <string>

#include "Framework/Integrator/Facebook/FacebookConfig.h"
#include "Framework/Integrator/Facebook/FacebookIntegrator.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Integrator::Facebook {

namespace {
// One field of this build's block, or empty text when the settings are missing.
std::function<std::string()> Read(std::string FacebookAppConfig::*field) {
  // Holds just the member pointer; the settings are loaded inside the call, so no reference to
  // them outlives it.
  return [field] {
    const std::optional<FacebookConfig> config = FacebookConfig::GetInstance();
    return config ? config->Get(Core::AppConfig::ENVIRONMENT).*field : std::string();
  };
}
}  // namespace

void FacebookDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.AddInspector("App Name", TAB, Read(&FacebookAppConfig::appName));
  debug.AddInspector("App ID", TAB, Read(&FacebookAppConfig::appId));
  // Reports the integrator's own flag, the one CallWhenReady checks before calling Init.
  debug.AddInspector("Is Initialized", TAB,
                     [] { return Core::StringFormat::ToText(FacebookIntegrator::Instance().IsInitialized()); });
  // Asks the SDK itself through IsReady, so this can differ from the line above while the SDK is
  // still starting.
  debug.AddInspector("Is Ready", TAB, [] { return Core::StringFormat::ToText(FacebookIntegrator::Instance().IsReady()); });
}

}  // namespace Halvex::Framework::Integrator::Facebook
