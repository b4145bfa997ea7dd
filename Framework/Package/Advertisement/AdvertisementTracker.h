#pragma once
#include <string>

#include "Framework/Package/Advertisement/AdProcess.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/Config/AdvertisementConfig.h"
#include "Framework/Package/Analytic/EventPayload.h"

namespace Halvex::Framework::Advertisement {

class AdvertisementProgress;

/// The ads package's analytics events, all gated by the settings' analytics switch.
class AdvertisementTracker {
 public:
  static constexpr const char* TRACK_EVENT = "qvr.ads.";

  /// Keeps both; starts the analytics manager when the package's analytics are on.
  void Init(const Config::AdvertisementConfig& adsConfig, AdvertisementProgress& progress);

  /// Logs the step; sends it when it is one of the tracked steps (every step but Rewarded,
  /// Closed and Finish): "qvr.ads.<type>.<step>" in the Default format, ".shown" (for Shown)
  /// and ".process" with "adProcess" in the BigQuery format.
  void TrackAdProcess(AdType type, AdProcess process, const std::string& message);
  /// "qvr.ads.<type>.count" with the counters, in the Default format.
  void TrackAdCount(AdType type);
  /// "qvr.ads.removeAd" with the counters, in the Default format.
  void TrackRemoveAd();

  static std::string CreateEventName(AdType type, const std::string& additionalName);
  static Analytic::EventPayload GetPayloadAdProcess(AdProcess process);
  Analytic::EventPayload GetPayloadAds() const;

 private:
  static bool ShouldTrack(AdProcess process);
  bool Enabled() const { return _adsConfig != nullptr && _adsConfig->enableDefaultAnalyticEvent; }

  const Config::AdvertisementConfig* _adsConfig = nullptr;
  AdvertisementProgress* _progress = nullptr;
};

}  // namespace Halvex::Framework::Advertisement
