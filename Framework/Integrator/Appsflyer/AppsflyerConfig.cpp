/*
 * Loads the attribution settings from the CUSTOM asset, or from DEFAULT when that yields nothing;
 * a custom copy replaces the default whole, not field by field.
 */
#include "Framework/Integrator/Appsflyer/AppsflyerConfig.h"

#include <string>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Integrator::Appsflyer {

std::optional<AppsflyerConfig> AppsflyerConfig::GetInstance() {
  if (std::optional<AppsflyerConfig> custom = Core::SettingsAsset<AppsflyerConfig>::Load(std::string(CUSTOM))) {
    return custom;
  }
  return Core::SettingsAsset<AppsflyerConfig>::Load(std::string(DEFAULT));
}

}  // namespace Halvex::Framework::Integrator::Appsflyer
