/*
 * Fills the engine-services debug tab with organisation and project texts. The lines hold
 * callbacks, not values, so a settings change shows the next time a line is read.
 */
#include "Framework/Integrator/EngineServices/EngineServicesDebug.h"

#include <functional>
#include <optional>
#include <string>

#include "Framework/Integrator/EngineServices/EngineServicesConfig.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Integrator::EngineServices {

namespace {
// Builds the callback for one text field; the member pointer lets all three lines share the same
// loading code.
std::function<std::string()> Read(std::string EngineCloudConfig::*field) {
  return [field] {
    const std::optional<EngineServicesConfig> config = EngineServicesConfig::GetInstance();
    // Missing settings give empty text, so the tab can be registered whether or not the asset
    // exists.
    return config ? config->Get(Core::AppConfig::ENVIRONMENT).*field : std::string();
  };
}
}  // namespace

void EngineServicesDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  debug.AddInspector("Company Name", TAB, Read(&EngineCloudConfig::companyName));
  debug.AddInspector("Project Name", TAB, Read(&EngineCloudConfig::projectName));
  debug.AddInspector("Project ID", TAB, Read(&EngineCloudConfig::projectID));
}

}  // namespace Halvex::Framework::Integrator::EngineServices
