#pragma once
#include <optional>
#include <string_view>

#include "Framework/Integrator/EngineServices/EnvironmentConfig.h"

namespace Halvex::Framework::Integrator::EngineServices {

/// The engine-services integrator's settings asset, per platform and environment.
struct EngineServicesConfig {
  static constexpr std::string_view DEFAULT = "_EngineServices_/EngineServicesConfig";
  static constexpr std::string_view CUSTOM = "EngineServices/EngineServicesConfig";

  EnvironmentConfig android;
  /// Carried for the other platform; never chosen here.
  EnvironmentConfig ios;

  /// Read anew on every call; none when both copies are missing.
  static std::optional<EngineServicesConfig> GetInstance();
  /// The android block of `environment`.
  const EngineCloudConfig& Get(Core::Environment environment) const { return android.Get(environment); }

  template <class V>
  void Reflect(V& v) {
    v("android", android);
    v("ios", ios);
  }
};

}  // namespace Halvex::Framework::Integrator::EngineServices
