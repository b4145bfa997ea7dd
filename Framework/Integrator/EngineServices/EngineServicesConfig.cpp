/*
 * Loads the engine-services settings from the CUSTOM asset and tries DEFAULT only if that gives
 * nothing, so a custom copy has to carry every value it needs.
 */
#include "Framework/Integrator/EngineServices/EngineServicesConfig.h"

#include <string>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Integrator::EngineServices {

std::optional<EngineServicesConfig> EngineServicesConfig::GetInstance() {
  if (std::optional<EngineServicesConfig> custom =
          Core::SettingsAsset<EngineServicesConfig>::Load(std::string(CUSTOM))) {
    return custom;
  }
  return Core::SettingsAsset<EngineServicesConfig>::Load(std::string(DEFAULT));
}

}  // namespace Halvex::Framework::Integrator::EngineServices
