#pragma once
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::CloudSave::Config {

/// The cloud-save package's settings asset.
struct CloudSaveConfig {
  static constexpr std::string_view CUSTOM = "CloudSave/CloudSaveConfig";
  static constexpr std::string_view DEFAULT = "_CloudSave_/CloudSaveConfig";
  static constexpr float DEFAULT_RETRY_INTERVAL = 5.0f;

  /// Try a load when the package becomes ready after Init.
  bool enableAutoLoadOnInit = true;
  /// Save when that first load was not started.
  bool enableAutoSaveOnInit = true;
  /// Try a load after every account login.
  bool enableAutoLoadOnLogin = true;
  /// Real seconds before a failed load or save is tried again.
  float loadRetryInterval = DEFAULT_RETRY_INTERVAL;
  float saveRetryInterval = DEFAULT_RETRY_INTERVAL;

  static const CloudSaveConfig* Instance() { return Core::SettingsAsset<CloudSaveConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("enableAutoLoadOnInit", enableAutoLoadOnInit);
    v("enableAutoSaveOnInit", enableAutoSaveOnInit);
    v("enableAutoLoadOnLogin", enableAutoLoadOnLogin);
    v("loadRetryInterval", loadRetryInterval);
    v("saveRetryInterval", saveRetryInterval);
  }
};

}  // namespace Halvex::Framework::CloudSave::Config
