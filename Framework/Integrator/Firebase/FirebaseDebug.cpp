/*
 * Registers five inspector rows on the debug panel, each backed by a function that fetches the
 * text when it is called. Two rows read the settings asset and three ask the integrator singleton,
 * so no value is captured at registration that could go stale.
 */
#include "Framework/Integrator/Firebase/FirebaseDebug.h"

#include <functional>
#include <optional>
#include <string>

#include "Framework/Integrator/Firebase/FirebaseConfig.h"
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Integrator::Firebase {

namespace {
// One field of this build's block, or empty text when the settings are missing.
std::function<std::string()> Read(std::string FirebaseAppConfig::*field) {
  // The member pointer is captured by value, so the returned function stays usable after Read has
  // returned. The settings loaded here live until the chosen string has been copied out.
  return [field] {
    const std::optional<FirebaseConfig> config = FirebaseConfig::GetInstance();
    return config ? config->Get(Core::AppConfig::ENVIRONMENT).*field : std::string();
  };
}
}  // namespace

void FirebaseDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.AddInspector("Project Name", TAB, Read(&FirebaseAppConfig::projectName));
  debug.AddInspector("Project ID", TAB, Read(&FirebaseAppConfig::projectID));
  debug.AddInspector("Is Initialized", TAB,
                     [] { return Core::StringFormat::ToText(FirebaseIntegrator::Instance().IsInitialized()); });
  // Stays false while the dependency check or the sign-in is pending or has failed.
  debug.AddInspector("Is Ready", TAB, [] { return Core::StringFormat::ToText(FirebaseIntegrator::Instance().IsReady()); });
  debug.AddInspector("Instance ID", TAB, [] { return FirebaseIntegrator::Instance().FirebaseInstanceID(); });
}

}  // namespace Halvex::Framework::Integrator::Firebase
