#pragma once
#include <optional>
#include <string_view>

#include "Framework/Integrator/Appsflyer/EnvironmentConfig.h"

namespace Halvex::Framework::Integrator::Appsflyer {

/// The attribution integrator's settings asset, per platform and environment.
struct AppsflyerConfig {
  static constexpr std::string_view DEFAULT = "_Appsflyer_/AppsflyerConfig";
  static constexpr std::string_view CUSTOM = "Appsflyer/AppsflyerConfig";

  EnvironmentConfig android;
  /// Carried for the other platform; never chosen here.
  EnvironmentConfig ios;

  /// Read anew on every call; none when both copies are missing.
  static std::optional<AppsflyerConfig> GetInstance();
  /// The android block of `environment`.
  const AppsflyerAppConfig& Get(Core::Environment environment) const { return android.Get(environment); }

  template <class V>
  void Reflect(V& v) {
    v("android", android);
    v("ios", ios);
  }
};

}  // namespace Halvex::Framework::Integrator::Appsflyer
