/*
 * Drives an ad through request, load, show, close and the next request, whichever adapter derives
 * from it. Adapters report steps to ProcessAdEvent, which tracks them and updates the flags of the
 * show in progress; FinishShow then reads those flags and hands the result to one of the two
 * stored callbacks. Timed watches end a show whose closing is never reported. Init has to run
 * first, and the settings, tracker and progress it is given must outlive the adapter, which keeps
 * only pointers to them.
 */
#include "Framework/Package/Advertisement/Implementor/AdvertisementImplementor.h"

#include <utility>

#include "Engine/Core/Runtime.h"
#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Advertisement/AdvertisementTracker.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Advertisement::Implementor {

namespace {

bool IsConnected() { return Core::QVR::Connectivity().IsConnected(); }

void Log(const std::string& message) { Core::QVR::Log(Core::PackageType::Advertisement, message); }

}  // namespace

void AdvertisementImplementor::Init(const Config::AdvertisementConfig& config, AdvertisementTracker& tracker,
                                    AdvertisementProgress& progress) {
  _config = &config;
  _tracker = &tracker;
  _progress = &progress;
  // The network is started before any ad object is created or requested.
  InitSDK();
  for (const auto& member : kAdTypeMembers) {
    const AdType type = member.value;
    const std::string name(member.name);
    if (!_progress->ShouldInitializeAd(type)) {
      Log(name + " is not Initialized because the ad is removed");
    } else if (_config->general.IsEnable(type)) {
      InitAd(type);
      // Only schedules the request, which waits for a connection, so the log line below does not
      // mean that an ad is loaded.
      AutoRequestAd(type);
      Log(name + " has been Initialized");
    } else {
      Log(name + " is not Initialized because it is not enabled in Advertisement Config");
    }
  }
}

void AdvertisementImplementor::SetAdAvailabilityCallback(AvailabilityCallback onAdsAvailableCallback) {
  onAdsAvailable = std::move(onAdsAvailableCallback);
}

void AdvertisementImplementor::SetUpBanner(int width, int height) {
  // Unless both sides are positive the size stays at its default, and the adapter falls back to
  // the standard banner.
  if (width > 0 && height > 0) bannerSize = AdBannerSize(width, height);
}

void AdvertisementImplementor::ShowBannerAd(AdBannerPosition position) {
  // Stored before ShowAd, which takes only the type; the adapter reads the position from this
  // field.
  bannerPosition = position;
  ShowAd(AdType::Banner);
  SetAdAvailability(AdType::Banner, false);
}

void AdvertisementImplementor::HideBannerAd() { HideAd(AdType::Banner); }

// Ends a show that got stuck. The watch remembers the number its show had when it was started and
// acts only if that number is still current and the show still runs. For example, a first show
// starts watch 1 for opening; when Shown arrives, the number becomes 2 and a watch for closing
// starts, so watch 1 finds 2 instead of 1 and does nothing. The timer holds `this`, so the adapter
// has to live until it has fired.
void AdvertisementImplementor::WatchShow(AdType type, int show, float seconds) {
  Core::GeneralCoroutine::WaitForSeconds(
      seconds,
      [this, type, show] {
        const bool interstitial = type == AdType::Interstitial;
        const int current = interstitial ? _interstitialShow : _videoRewardedShow;
        const bool showing = interstitial ? _isInterstitialShowing : _isVideoRewardedShowing;
        if (current != show || !showing) return;
        Log(Core::StringFormat::ToText(type) + " show did not end in time; it ends now");
        FinishShow(type);
      },
      true);
}

void AdvertisementImplementor::ShowInterstitialAd(OnAdSuccess onFinished, OnAdFailed onFailure) {
  _onInterstitialFinished = std::move(onFinished);
  _onInterstitialFailure = std::move(onFailure);
  _isInterstitialClicked = false;
  _isInterstitialSuccess = false;
  _isInterstitialShowing = true;
  // Started before ShowAd because an adapter may raise Shown from inside it. The closing watch
  // must get the newer number, or the shorter-lived opening watch would stay in force.
  WatchShow(AdType::Interstitial, ++_interstitialShow, SHOW_OPEN_SECONDS);
  ShowAd(AdType::Interstitial);
  SetAdAvailability(AdType::Interstitial, false);
}

void AdvertisementImplementor::ShowRewardedVideoAd(OnAdSuccess onFinished, OnAdFailed onFailure) {
  _onVideoRewardedFinished = std::move(onFinished);
  _onVideoRewardedFailure = std::move(onFailure);
  _isVideoRewardedClicked = false;
  _isVideoRewardedSuccess = false;
  // Callbacks, flags and this mark are set before ShowAd, so that steps raised inside it belong to
  // this show and not to the last one.
  _isVideoRewardedShowing = true;
  WatchShow(AdType::VideoRewarded, ++_videoRewardedShow, SHOW_OPEN_SECONDS);
  ShowAd(AdType::VideoRewarded);
  SetAdAvailability(AdType::VideoRewarded, false);
}

void AdvertisementImplementor::SetAdAvailability(AdType type, bool isAvailable) {
  if (onAdsAvailable) onAdsAvailable(type, isAvailable);
}

void AdvertisementImplementor::TrackAdProcess(AdType type, AdProcess process, const std::string& message) {
  _tracker->TrackAdProcess(type, process, message);
}

void AdvertisementImplementor::ProcessAdEvent(AdType type, AdProcess process, const std::string& message) {
  TrackAdProcess(type, process, message);
  const bool fullScreen = type != AdType::Banner;
  switch (process) {
    case AdProcess::Loaded: SetAdAvailability(type, true); break;
    // Waits for the retry interval, so that a failing network is not asked again and again without
    // pause.
    case AdProcess::FailedToLoad: AutoReloadAd(type, true); break;
    case AdProcess::Shown:
      // Banners count when shown; full-screen ads count at Success, so a video closed without its
      // reward is not counted.
      if (type == AdType::Banner) CountAd(type);
      if (type == AdType::Interstitial) _isInterstitialSuccess = true;
      // Open now: it has its full length to close.
      if (type == AdType::Interstitial && _isInterstitialShowing)
        WatchShow(type, ++_interstitialShow, SHOW_CLOSE_SECONDS);
      if (type == AdType::VideoRewarded && _isVideoRewardedShowing)
        WatchShow(type, ++_videoRewardedShow, SHOW_CLOSE_SECONDS);
      break;
    case AdProcess::Clicked:
      if (type == AdType::Interstitial) _isInterstitialClicked = true;
      if (type == AdType::VideoRewarded) _isVideoRewardedClicked = true;
      break;
    case AdProcess::Rewarded:
      // Only noted here and read in FinishShow. Since Finish comes at least a frame after Closed,
      // a reward reported just after the close still counts.
      if (type == AdType::VideoRewarded) _isVideoRewardedSuccess = true;
      break;
    case AdProcess::Closed:
      // Finish goes through the virtual step handler, so an adapter that moves steps to the
      // next frame moves this one too.
      if (fullScreen)
        Core::GeneralCoroutine::CallNextFrame([this, type] { ProcessAdEvent(type, AdProcess::Finish, ""); });
      break;
    case AdProcess::Finish:
      if (fullScreen) FinishShow(type);
      break;
    case AdProcess::Success:
      if (fullScreen) CountAd(type);
      break;
    case AdProcess::Requested:
    case AdProcess::Failure: break;
  }
}

void AdvertisementImplementor::FinishShow(AdType type) {
  const bool interstitial = type == AdType::Interstitial;
  // A reference, so that clearing it below clears the member of the right type.
  bool& showing = interstitial ? _isInterstitialShowing : _isVideoRewardedShowing;
  if (!showing) {
    // A repeated or stray close must not pay out or count again.
    Log(Core::StringFormat::ToText(type) + " finished without a show in progress; ignored");
    return;
  }
  // Cleared before the callbacks run, and the stored callbacks are emptied by the exchanges below.
  // A callback can therefore start a new show at once without its state being overwritten, and a
  // second Finish for the old show is ignored.
  showing = false;
  if (interstitial) {
    // An interstitial has done its work once it opened.
    CompleteShow(type, _isInterstitialSuccess || _isInterstitialClicked, _isInterstitialClicked,
                 std::exchange(_onInterstitialFinished, nullptr), std::exchange(_onInterstitialFailure, nullptr));
  } else {
    // Only an earned reward is a success; a click is reported with it, never instead of it.
    CompleteShow(type, _isVideoRewardedSuccess, _isVideoRewardedClicked,
                 std::exchange(_onVideoRewardedFinished, nullptr), std::exchange(_onVideoRewardedFailure, nullptr));
  }
}

void AdvertisementImplementor::CompleteShow(AdType type, bool succeeded, bool clicked, const OnAdSuccess& onFinished,
                                            const OnAdFailed& onFailure) {
  // Goes through the virtual handler, so with an adapter that queues its steps the ad is counted
  // after the callback below has run.
  ProcessAdEvent(type, succeeded ? AdProcess::Success : AdProcess::Failure, "");
  // A callback that throws is reported by the guard; the next ad is still requested.
  if (succeeded && onFinished) Engine::Runtime::Guard([&] { onFinished(clicked); });
  if (!succeeded && onFailure) Engine::Runtime::Guard([&] { onFailure(); });
  AutoReloadAd(type, false);
}

// The counter rises before the event is built, so the payload includes this ad: the third video is
// sent with videoAdWatched 3.
void AdvertisementImplementor::CountAd(AdType type) {
  _progress->AddCount(type);
  _tracker->TrackAdCount(type);
}

void AdvertisementImplementor::AutoRequestAd(AdType type) {
  // With this off nothing is loaded at start; an ad comes only from a later request.
  if (!_config->general.enableAutoRequestAd) return;
  Core::GeneralCoroutine::WaitUntilReady(IsConnected, [this, type] { RequestAd(type); });
}

// Picks when the next ad is requested. Offline, it waits for the connection whatever the delay
// flag says; online after a failed load it waits for the interval, 30 seconds by default; online
// after a finished show it asks at once.
void AdvertisementImplementor::AutoReloadAd(AdType type, bool useDelay) {
  if (!_config->general.enableAutoReloadAd) return;
  if (!IsConnected()) {
    // Back online, the next ad is asked for at once: the interval is for failures, not outages.
    Core::GeneralCoroutine::WaitUntilReady(IsConnected, [this, type] { RequestAd(type); });
  } else if (useDelay) {
    Core::GeneralCoroutine::WaitForSeconds(
        _config->general.reloadIntervalOnFailed, [this, type] { RequestAd(type); }, true);
  } else {
    RequestAd(type);
  }
}

}  // namespace Halvex::Framework::Advertisement::Implementor
