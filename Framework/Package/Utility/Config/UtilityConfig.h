#pragma once
#include <string>
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Utility::Config {

/// The utility package's settings asset; nothing reads it at run time.
struct UtilityConfig {
  static constexpr std::string_view CUSTOM = "Utility/UtilityConfig";
  static constexpr std::string_view DEFAULT = "_Utility_/UtilityConfig";

  std::string appId;

  static const UtilityConfig* Instance() { return Core::SettingsAsset<UtilityConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("appId", appId);
  }
};

}  // namespace Halvex::Framework::Utility::Config
