/*
 * Loads the social-network settings from the CUSTOM asset, with DEFAULT as the fallback when that
 * yields nothing; values from the two are not mixed.
 */
#include "Framework/Integrator/Facebook/FacebookConfig.h"

#include <string>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Integrator::Facebook {

std::optional<FacebookConfig> FacebookConfig::GetInstance() {
  if (std::optional<FacebookConfig> custom = Core::SettingsAsset<FacebookConfig>::Load(std::string(CUSTOM))) {
    return custom;
  }
  return Core::SettingsAsset<FacebookConfig>::Load(std::string(DEFAULT));
}

}  // namespace Halvex::Framework::Integrator::Facebook
