#pragma once
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"
#include "Framework/Package/RemoteData/Vendor.h"

namespace Halvex::Framework::RemoteData::Config {

/// The remote-configuration package's settings asset.
struct RemoteDataConfig {
  static constexpr std::string_view CUSTOM = "RemoteData/RemoteDataConfig";
  static constexpr std::string_view DEFAULT = "_RemoteData_/RemoteDataConfig";
  static constexpr float DEFAULT_TIMEOUT_DURATION = 2.0f;

  /// An empty answer is replaced by the cache of the same build.
  bool enableCache = true;
  /// Seconds of real time from Init after which the handler gets an answer anyway.
  float timeoutDuration = DEFAULT_TIMEOUT_DURATION;
  Vendor vendorUsed = Vendor::Firebase;

  static const RemoteDataConfig* Instance() { return Core::SettingsAsset<RemoteDataConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("enableCache", enableCache);
    v("timeoutDuration", timeoutDuration);
    v("vendorUsed", vendorUsed);
  }
};

}  // namespace Halvex::Framework::RemoteData::Config
