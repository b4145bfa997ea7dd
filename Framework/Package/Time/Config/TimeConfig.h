#pragma once
#include <string>
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Time::Config {

/// The time package's settings asset.
struct TimeConfig {
  static constexpr std::string_view CUSTOM = "Time/TimeConfig";
  static constexpr std::string_view DEFAULT = "_Time_/TimeConfig";
  static constexpr float DEFAULT_REQUEST_TIMEOUT = 10.0f;

  /// The time endpoint: any address whose reply carries a "Date" header.
  std::string uri;
  /// The device clock is taken as server time without asking anyone.
  bool AllowCheat = false;
  /// Real seconds the time request may take before it counts as failed.
  float requestTimeout = DEFAULT_REQUEST_TIMEOUT;

  static const TimeConfig* Instance() { return Core::SettingsAsset<TimeConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("uri", uri);
    v("AllowCheat", AllowCheat);
    v("requestTimeout", requestTimeout);
  }
};

}  // namespace Halvex::Framework::Time::Config
