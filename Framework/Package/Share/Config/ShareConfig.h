#pragma once
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Share::Config {

/// The share package's settings asset.
struct ShareConfig {
  static constexpr std::string_view CUSTOM = "Share/ShareConfig";
  static constexpr std::string_view DEFAULT = "_Share_/ShareConfig";

  /// Sends "qvr.share" for every share.
  bool enableDefaultAnalyticEvent = false;

  static const ShareConfig* Instance() { return Core::SettingsAsset<ShareConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("enableDefaultAnalyticEvent", enableDefaultAnalyticEvent);
  }
};

}  // namespace Halvex::Framework::Share::Config
