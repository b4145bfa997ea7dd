#pragma once
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"
#include "Framework/Package/Purchasing/Config/PurchasingConfigData.h"
#include "Framework/Package/Purchasing/Config/SimulationConfig.h"
#include "Framework/Package/Purchasing/Vendor.h"

namespace Halvex::Framework::Purchasing::Config {

/// The purchasing settings asset.
struct PurchasingConfig {
  static constexpr std::string_view CUSTOM = "Purchasing/PurchasingConfig";
  static constexpr std::string_view DEFAULT = "_Purchasing_/PurchasingConfig";

  /// Not stored: switched at run time, for the whole process.
  inline static SimulationConfig simulation;
  /// The package sends its analytics events and user property.
  bool enableDefaultAnalyticEvent = false;
  Vendor vendorUsed = Vendor::EnginePurchasing;
  PurchasingConfigData data;

  static const PurchasingConfig* Instance() { return Core::SettingsAsset<PurchasingConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("enableDefaultAnalyticEvent", enableDefaultAnalyticEvent);
    v("vendorUsed", vendorUsed);
    v("data", data);
  }
};

}  // namespace Halvex::Framework::Purchasing::Config
