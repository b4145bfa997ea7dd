/*
 * Looks the settings asset up under two paths in a fixed order and hands the caller its own copy.
 */
#include "Framework/Integrator/Firebase/FirebaseConfig.h"

#include <string>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Integrator::Firebase {

std::optional<FirebaseConfig> FirebaseConfig::GetInstance() {
  if (std::optional<FirebaseConfig> custom = Core::SettingsAsset<FirebaseConfig>::Load(std::string(CUSTOM))) {
    return custom;
  }
  // Reached only when CUSTOM yields nothing; the two assets are never merged.
  return Core::SettingsAsset<FirebaseConfig>::Load(std::string(DEFAULT));
}

}  // namespace Halvex::Framework::Integrator::Firebase
