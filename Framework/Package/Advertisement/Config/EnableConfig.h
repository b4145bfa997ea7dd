#pragma once
#include "Framework/Package/Advertisement/AdType.h"

namespace Halvex::Framework::Advertisement::Config {

/// Which ad types run, and how they are requested and reloaded.
struct EnableConfig {
  bool enableBanner = true;
  bool enableInterstitial = true;
  bool enableVideoRewarded = true;
  bool enableAutoRequestAd = true;
  bool enableAutoReloadAd = true;
  /// Seconds of real time before a failed load is retried.
  float reloadIntervalOnFailed = 30.0f;
  /// Not stored: the manager's Init turns it off so that a banner size given there is used.
  inline static bool useDefaultBannerSize = true;

  /// The switch of `type`; false for a value outside the enumeration.
  bool IsEnable(AdType type) const {
    switch (type) {
      case AdType::Banner: return enableBanner;
      case AdType::Interstitial: return enableInterstitial;
      case AdType::VideoRewarded: return enableVideoRewarded;
    }
    return false;
  }

  template <class V>
  void Reflect(V& v) {
    v("enableBanner", enableBanner);
    v("enableInterstitial", enableInterstitial);
    v("enableVideoRewarded", enableVideoRewarded);
    v("enableAutoRequestAd", enableAutoRequestAd);
    v("enableAutoReloadAd", enableAutoReloadAd);
    v("reloadIntervalOnFailed", reloadIntervalOnFailed);
  }
};

}  // namespace Halvex::Framework::Advertisement::Config
