#pragma once
#include <optional>
#include <string_view>

#include "Framework/Integrator/Firebase/EnvironmentConfig.h"

namespace Halvex::Framework::Integrator::Firebase {

/// The mobile back-end integrator's settings asset, per platform and environment.
struct FirebaseConfig {
  static constexpr std::string_view DEFAULT = "_Firebase_/FirebaseConfig";
  static constexpr std::string_view CUSTOM = "Firebase/FirebaseConfig";

  EnvironmentConfig android;
  /// Carried for the other platform; never chosen here.
  EnvironmentConfig ios;

  /// Read anew on every call (the project's copy, else the framework's); none when both are missing.
  static std::optional<FirebaseConfig> GetInstance();
  /// The android block of `environment`.
  const FirebaseAppConfig& Get(Core::Environment environment) const { return android.Get(environment); }

  template <class V>
  void Reflect(V& v) {
    v("android", android);
    v("ios", ios);
  }
};

}  // namespace Halvex::Framework::Integrator::Firebase
