#pragma once
#include <string_view>

#include "Framework/Package/Advertisement/Config/AdmobAdConfig.h"
#include "Framework/Package/Advertisement/Config/EnableConfig.h"
#include "Framework/Package/Advertisement/Config/IronSourceAdConfig.h"
#include "Framework/Package/Advertisement/Config/SimulationConfig.h"
#include "Framework/Package/Advertisement/Vendor.h"
#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Advertisement::Config {

/// The ads settings asset.
struct AdvertisementConfig {
  static constexpr std::string_view CUSTOM = "Advertisement/AdvertisementConfig";
  static constexpr std::string_view DEFAULT = "_Advertisement_/AdvertisementConfig";

  /// The package sends its analytics events and user properties.
  bool enableDefaultAnalyticEvent = false;
  EnableConfig general;
  /// Not stored: switched at run time, for the whole process.
  inline static SimulationConfig simulation;
  /// Which network adapter is built.
  Vendor vendorUsed = Vendor::Admob;
  AdmobAdConfig admobConfig;
  IronSourceAdConfig ironSourceConfig;

  static const AdvertisementConfig* Instance() { return Core::SettingsAsset<AdvertisementConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("enableDefaultAnalyticEvent", enableDefaultAnalyticEvent);
    v("general", general);
    v("vendorUsed", vendorUsed);
    v("admobConfig", admobConfig);
    v("ironSourceConfig", ironSourceConfig);
  }
};

}  // namespace Halvex::Framework::Advertisement::Config
