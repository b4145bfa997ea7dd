#pragma once
// An ad adapter: everything between the ads manager and one source of ads that does not depend
// on the source. A concrete adapter only talks to its source and reports what the source does
// through ProcessAdEvent; this base turns those steps into availability, counters, analytics
// and the caller's success or failure callback.
//
// A show ends with its source's Closed step; one frame later the finish rule runs once for that
// show: an interstitial succeeds when it opened or was clicked, a rewarded video only when its
// reward was earned (a click alone is tracked but grants nothing). A show whose source never
// opens it within SHOW_OPEN_SECONDS, or never closes it within SHOW_CLOSE_SECONDS of opening,
// ends there as its source last left it (a failure unless it already succeeded), so that the
// caller always hears back; a report that arrives later is ignored.
#include <functional>
#include <string>

#include "Framework/Package/Advertisement/AdBannerPosition.h"
#include "Framework/Package/Advertisement/AdBannerSize.h"
#include "Framework/Package/Advertisement/AdCallbacks.h"
#include "Framework/Package/Advertisement/AdProcess.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/Config/AdvertisementConfig.h"

namespace Halvex::Framework::Advertisement {
class AdvertisementProgress;
class AdvertisementTracker;
}  // namespace Halvex::Framework::Advertisement

namespace Halvex::Framework::Advertisement::Implementor {

class AdvertisementImplementor {
 public:
  using AvailabilityCallback = std::function<void(AdType type, bool isAvailable)>;

  static constexpr float SHOW_OPEN_SECONDS = 10.0f;
  static constexpr float SHOW_CLOSE_SECONDS = 180.0f;

  virtual ~AdvertisementImplementor() = default;
  AdvertisementImplementor(const AdvertisementImplementor&) = delete;
  AdvertisementImplementor& operator=(const AdvertisementImplementor&) = delete;

  /// Keeps the three, starts the source, then prepares and requests every enabled type (banners
  /// and interstitials not while ads are removed).
  void Init(const Config::AdvertisementConfig& config, AdvertisementTracker& tracker, AdvertisementProgress& progress);
  void SetAdAvailabilityCallback(AvailabilityCallback onAdsAvailableCallback);
  /// A size is kept only when both sides are positive.
  void SetUpBanner(int width, int height);
  /// `bannerPosition` := position, shows the banner and reports it unavailable.
  void ShowBannerAd(AdBannerPosition position);
  void HideBannerAd();
  void ShowInterstitialAd(OnAdSuccess onFinished, OnAdFailed onFailure);
  void ShowRewardedVideoAd(OnAdSuccess onFinished, OnAdFailed onFailure);

  virtual void SetAdAvailability(AdType type, bool isAvailable);
  /// Tracks the step, then applies it (see the header comment).
  virtual void ProcessAdEvent(AdType type, AdProcess process, const std::string& message);
  virtual void TrackAdProcess(AdType type, AdProcess process, const std::string& message);
  virtual void InitSDK() = 0;
  virtual void InitAd(AdType type) = 0;
  virtual void ShowAd(AdType type) = 0;
  virtual void HideAd(AdType type) = 0;
  virtual void RequestAd(AdType type) = 0;
  /// An ad of the type is loaded and can be shown now.
  virtual bool IsAdAvailable(AdType type) const = 0;

 protected:
  AdvertisementImplementor() = default;

  const Config::AdvertisementConfig* _config = nullptr;
  AdvertisementTracker* _tracker = nullptr;
  AdvertisementProgress* _progress = nullptr;
  AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
  AdBannerSize bannerSize;

 private:
  void AutoRequestAd(AdType type);
  void AutoReloadAd(AdType type, bool useDelay);
  void CountAd(AdType type);
  void FinishShow(AdType type);
  /// Ends show number `show` of `type` unless it already ended or another show began.
  void WatchShow(AdType type, int show, float seconds);
  void CompleteShow(AdType type, bool succeeded, bool clicked, const OnAdSuccess& onFinished,
                    const OnAdFailed& onFailure);

  AvailabilityCallback onAdsAvailable;
  OnAdSuccess _onInterstitialFinished;
  OnAdFailed _onInterstitialFailure;
  bool _isInterstitialClicked = false;
  bool _isInterstitialSuccess = false;
  OnAdSuccess _onVideoRewardedFinished;
  OnAdFailed _onVideoRewardedFailure;
  bool _isVideoRewardedClicked = false;
  bool _isVideoRewardedSuccess = false;
  // A show in progress; its finish rule runs once, whatever the source reports afterwards.
  bool _isInterstitialShowing = false;
  bool _isVideoRewardedShowing = false;
  // Numbers the shows, so that a time limit applies only to the show it was set for.
  int _interstitialShow = 0;
  int _videoRewardedShow = 0;
};

}  // namespace Halvex::Framework::Advertisement::Implementor
