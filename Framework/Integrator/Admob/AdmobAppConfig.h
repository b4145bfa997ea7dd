#pragma once
#include <string>

namespace Halvex::Framework::Integrator::Admob {

/// The ad network's ids of one application in one environment.
struct AdmobAppConfig {
  std::string appName;
  std::string appID;
  std::string bannerID;
  std::string interstitialID;
  std::string videoRewardedID;
  // Build-time switches of the network's manifest; nothing reads them at run time.
  bool delayAppMeasurement = false;
  bool optimizeInitialization = false;
  bool optimizeAdLoading = false;

  template <class V>
  void Reflect(V& v) {
    v("appName", appName);
    v("appID", appID);
    v("bannerID", bannerID);
    v("interstitialID", interstitialID);
    v("videoRewardedID", videoRewardedID);
    v("delayAppMeasurement", delayAppMeasurement);
    v("optimizeInitialization", optimizeInitialization);
    v("optimizeAdLoading", optimizeAdLoading);
  }
};

}  // namespace Halvex::Framework::Integrator::Admob
