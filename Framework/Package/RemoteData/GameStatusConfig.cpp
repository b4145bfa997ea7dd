/*
 * Compares the newest published version with the running build's to tell whether an update exists.
 */
#include "Framework/Package/RemoteData/GameStatusConfig.h"

#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/GameVersion.h"

namespace Halvex::Framework::RemoteData {

std::string GameStatusConfig::CurrentVersion() {
  const Core::AppConfig* config = Core::AppConfig::Instance();
  // Without application settings, a default GameVersion supplies the version.
  return config != nullptr ? config->version.buildVersion : Core::GameVersion{}.buildVersion;
}

bool GameStatusConfig::IsNewVersionAvailale() const {
  // Strictly greater, so an equal version is not new.
  return Core::GameVersion::GetVersionCode(LatestVersion) > Core::GameVersion::GetVersionCode(CurrentVersion());
}

}  // namespace Halvex::Framework::RemoteData
