#include "Framework/Package/Core/PackageType.h"

#include <array>

namespace Halvex::Framework::Core {

const char* ToString(PackageType type) {
  static constexpr std::array<const char*, 43> kNames = {
      "Account",      "Achievement", "Advertisement", "Analytic",  "Audio",      "AutoBuild",  "AutoTest",
      "Asset",        "AssetBundle", "CloudSave",     "Connectivity", "Database", "Device",     "Debug",
      "Error",        "Hub",         "Inbox",         "Leaderboard", "LiveOp",    "Localization", "News",
      "Notification", "Parser",      "Particle",      "Permission", "Prefab",     "Purchasing", "Recording",
      "Referral",     "RemoteData",  "Scheduler",     "Security",  "Share",      "Shop",       "Storage",
      "Support",      "Time",        "Tween",         "UI",        "Utility",    "UserData",   "Video",
      "Web"};
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace Halvex::Framework::Core
