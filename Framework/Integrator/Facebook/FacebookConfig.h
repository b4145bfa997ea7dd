#pragma once
#include <optional>
#include <string_view>

#include "Framework/Integrator/Facebook/EnvironmentConfig.h"

namespace Halvex::Framework::Integrator::Facebook {

/// The social-network integrator's settings asset, per platform and environment.
struct FacebookConfig {
  static constexpr std::string_view DEFAULT = "_Facebook_/FacebookConfig";
  static constexpr std::string_view CUSTOM = "Facebook/FacebookConfig";

  EnvironmentConfig android;
  /// Carried for the other platform; never chosen here.
  EnvironmentConfig ios;

  /// Read anew on every call (the project's copy, else the framework's); none when both are missing.
  static std::optional<FacebookConfig> GetInstance();
  /// The android block of `environment`.
  const FacebookAppConfig& Get(Core::Environment environment) const { return android.Get(environment); }

  template <class V>
  void Reflect(V& v) {
    v("android", android);
    v("ios", ios);
  }
};

}  // namespace Halvex::Framework::Integrator::Facebook
