#pragma once
// The application-wide settings asset, and the two switches fixed when the framework is built.
#include <string_view>

#include "Framework/Package/Core/AndroidAppConfig.h"
#include "Framework/Package/Core/BuildMode.h"
#include "Framework/Package/Core/Environment.h"
#include "Framework/Package/Core/GameVersion.h"
#include "Framework/Package/Core/SettingsAsset.h"

#ifndef PYREL_BUILD_MODE_VALUE
#error "PYREL_BUILD_MODE_VALUE must be defined by the framework target (0 Development, 1 Release, 2 ReleaseTest, 3 Showcase)"
#endif
static_assert(PYREL_BUILD_MODE_VALUE >= 0 && PYREL_BUILD_MODE_VALUE <= 3, "PYREL_BUILD_MODE_VALUE out of range");

namespace Halvex::Framework::Core {

struct AppConfig {
  static constexpr std::string_view DEFAULT = "_Core_/AppConfig";
  static constexpr std::string_view CUSTOM = "Core/AppConfig";
  static constexpr Environment ENVIRONMENT = Environment::Production;
  static constexpr BuildMode BUILD_MODE = static_cast<BuildMode>(PYREL_BUILD_MODE_VALUE);

  /// Not read at run time: the log switch is BUILD_MODE.
  bool enableLog = true;
  GameVersion version;
  AndroidAppConfig android;

  /// The project's copy, else the framework's; null when neither exists.
  static const AppConfig* Instance() { return SettingsAsset<AppConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("enableLog", enableLog);
    v("version", version);
    v("android", android);
  }
};

}  // namespace Halvex::Framework::Core
