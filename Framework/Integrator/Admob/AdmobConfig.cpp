/*
 * Loads the ad settings from the CUSTOM asset and turns to DEFAULT only when that load yields
 * nothing; the two are never merged.
 */
#include "Framework/Integrator/Admob/AdmobConfig.h"

#include <string>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Integrator::Admob {

std::optional<AdmobConfig> AdmobConfig::GetInstance() {
  if (std::optional<AdmobConfig> custom = Core::SettingsAsset<AdmobConfig>::Load(std::string(CUSTOM))) return custom;
  return Core::SettingsAsset<AdmobConfig>::Load(std::string(DEFAULT));
}

}  // namespace Halvex::Framework::Integrator::Admob
