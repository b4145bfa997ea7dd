#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Integrator/Admob/EnvironmentConfig.h"

namespace Halvex::Framework::Integrator::Admob {

/// The ad network integrator's settings asset, per platform and environment.
struct AdmobConfig {
  static constexpr std::string_view DEFAULT = "_Admob_/AdmobConfig";
  static constexpr std::string_view CUSTOM = "Admob/AdmobConfig";

  EnvironmentConfig android;
  /// Carried for the other platform; never chosen here.
  EnvironmentConfig ios;
  /// Devices (the network's hash of their id) that are always served test ads; registered only
  /// by Development builds, so that no shipped build can be told it is a test device.
  std::vector<std::string> testDeviceIds;

  /// Read anew on every call (the project's copy, else the framework's); none when both are missing.
  static std::optional<AdmobConfig> GetInstance();
  /// The android block of `environment`.
  const AdmobAppConfig& Get(Core::Environment environment) const { return android.Get(environment); }

  template <class V>
  void Reflect(V& v) {
    v("android", android);
    v("ios", ios);
    v("testDeviceIds", testDeviceIds);
  }
};

}  // namespace Halvex::Framework::Integrator::Admob
