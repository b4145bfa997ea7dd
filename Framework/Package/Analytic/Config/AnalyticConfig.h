#pragma once
#include <string_view>

#include "Framework/Package/Analytic/AnalyticEventFormat.h"
#include "Framework/Package/Analytic/Config/BaseAnalyticConfig.h"
#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Analytic::Config {

/// The analytics settings asset: the framework's own events, and one block per vendor.
struct AnalyticConfig {
  static constexpr std::string_view DEFAULT = "_Analytic_/AnalyticConfig";
  static constexpr std::string_view CUSTOM = "Analytic/AnalyticConfig";

  /// Master switch of the framework's default events and user properties of this package.
  bool sendBrimlockDefaultEvent = false;
  AnalyticEventFormat activeEventFormat = AnalyticEventFormat::Default;
  BaseAnalyticConfig adjustAnalytic;
  BaseAnalyticConfig appsflyerAnalytic;
  BaseAnalyticConfig drelkAnalytic;
  BaseAnalyticConfig facebookAnalytic;
  BaseAnalyticConfig firebaseAnalytic;
  BaseAnalyticConfig gameAnalytic;
  /// The engine's own analytics service.
  BaseAnalyticConfig engineAnalytic;

  static const AnalyticConfig* Instance() { return Core::SettingsAsset<AnalyticConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("sendBrimlockDefaultEvent", sendBrimlockDefaultEvent);
    v("activeEventFormat", activeEventFormat);
    v("adjustAnalytic", adjustAnalytic);
    v("appsflyerAnalytic", appsflyerAnalytic);
    v("drelkAnalytic", drelkAnalytic);
    v("facebookAnalytic", facebookAnalytic);
    v("firebaseAnalytic", firebaseAnalytic);
    v("gameAnalytic", gameAnalytic);
    v("engineAnalytic", engineAnalytic);
  }
};

}  // namespace Halvex::Framework::Analytic::Config
