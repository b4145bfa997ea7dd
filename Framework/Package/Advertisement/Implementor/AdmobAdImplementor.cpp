/*
 * Wraps the network's banner, interstitial and rewarded objects and translates their notifications
 * into the steps the base class understands. An object is made at InitAd or, if that was skipped,
 * at the first RequestAd; loading, showing and closing then come back through the handlers set at
 * creation. Those handlers call ProcessAdEvent, which queues the step, so the base's state changes
 * later than the network object's own. The handlers and queued steps hold `this`, so the adapter
 * has to outlive them.
 */
#include "Framework/Package/Advertisement/Implementor/AdmobAdImplementor.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/MainThreadQueue.h"
#include "Framework/Integrator/Admob/AdmobIntegrator.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Sdk/AdNetwork/BannerView.h"
#include "Sdk/AdNetwork/InterstitialAd.h"
#include "Sdk/AdNetwork/RewardedAd.h"

namespace Halvex::Framework::Advertisement::Implementor {

using Sdk::AdNetwork::AdPosition;

namespace {
// A value outside the enumeration lands at the bottom, the position the banner is also created
// with.
AdPosition ToNetworkPosition(AdBannerPosition position) {
  switch (position) {
    case AdBannerPosition::Top: return AdPosition::Top;
    case AdBannerPosition::Center: return AdPosition::Center;
    case AdBannerPosition::Bottom: return AdPosition::Bottom;
  }
  return AdPosition::Bottom;
}
}  // namespace

AdmobAdImplementor::AdmobAdImplementor() = default;
AdmobAdImplementor::~AdmobAdImplementor() = default;

// The message is captured by value because the caller's string may be gone when the queue runs.
// The call inside names the base class on purpose: an unqualified call would dispatch back to this
// override and post the step again without end.
void AdmobAdImplementor::ProcessAdEvent(AdType type, AdProcess process, const std::string& message) {
  Engine::MainThreadQueue::Post(
      [this, type, process, message] { AdvertisementImplementor::ProcessAdEvent(type, process, message); });
}

void AdmobAdImplementor::InitSDK() { Integrator::Admob::AdmobIntegrator::Instance().Init(); }

Sdk::AdNetwork::AdRequest AdmobAdImplementor::GetAdRequest() {
  return Sdk::AdNetwork::AdRequest::Builder()
      .AddExtra("consent", AdvertisementManager::HasAdConsent() ? "true" : "false")
      .Build();
}

// A custom size needs both conditions: the default-size switch turned off and a size stored by
// SetUpBanner. With the switch off, 320 by 50 gives a banner of that size, while 0 by 0 was never
// stored and gives the standard one.
Sdk::AdNetwork::AdSize AdmobAdImplementor::BannerSizeToUse() const {
  if (!Config::EnableConfig::useDefaultBannerSize && !bannerSize.IsSetDefault()) {
    return {bannerSize.Width(), bannerSize.Height()};
  }
  return Sdk::AdNetwork::AdSize::Banner();
}

void AdmobAdImplementor::CreateBanner() {
  adBannerSize = BannerSizeToUse();
  banner = std::make_unique<Sdk::AdNetwork::BannerView>(_config->admobConfig.GetAdPlacementID(AdType::Banner),
                                                        adBannerSize, AdPosition::Bottom);
  banner->OnAdLoaded = [this] {
    // Set at once, while the Loaded step below waits in the queue, so IsAdAvailable can answer
    // true before the availability report goes out.
    bannerLoaded = true;
    // A loaded banner waits hidden until it is asked for.
    banner->Hide();
    ProcessAdEvent(AdType::Banner, AdProcess::Loaded, "");
  };
  banner->OnAdFailedToLoad = [this](const std::string& message) {
    bannerLoaded = false;
    ProcessAdEvent(AdType::Banner, AdProcess::FailedToLoad, message);
  };
  banner->OnAdClosed = [this] { ProcessAdEvent(AdType::Banner, AdProcess::Closed, ""); };
}

void AdmobAdImplementor::CreateInterstitial() {
  interstitial =
      std::make_unique<Sdk::AdNetwork::InterstitialAd>(_config->admobConfig.GetAdPlacementID(AdType::Interstitial));
  interstitial->OnAdLoaded = [this] { ProcessAdEvent(AdType::Interstitial, AdProcess::Loaded, ""); };
  interstitial->OnAdFailedToLoad = [this](const std::string& message) {
    ProcessAdEvent(AdType::Interstitial, AdProcess::FailedToLoad, message);
  };
  interstitial->OnAdOpening = [this] { ProcessAdEvent(AdType::Interstitial, AdProcess::Shown, ""); };
  interstitial->OnAdClicked = [this] { ProcessAdEvent(AdType::Interstitial, AdProcess::Clicked, ""); };
  interstitial->OnAdClosed = [this] {
    // Each interstitial shows once; the next request makes a new one. It is released after this
    // handler returns, not inside its own notification.
    interstitial->Destroy();
    // The move leaves `interstitial` null, which is what makes the next RequestAd create a fresh
    // one. The posted lambda has an empty body; its only job is to keep the old object alive until
    // the queue drops it.
    Engine::MainThreadQueue::Post(
        [retired = std::shared_ptr<Sdk::AdNetwork::InterstitialAd>(std::move(interstitial))] {});
    ProcessAdEvent(AdType::Interstitial, AdProcess::Closed, "");
  };
}

void AdmobAdImplementor::CreateVideoRewarded() {
  videoRewarded =
      std::make_unique<Sdk::AdNetwork::RewardedAd>(_config->admobConfig.GetAdPlacementID(AdType::VideoRewarded));
  videoRewarded->OnAdLoaded = [this] { ProcessAdEvent(AdType::VideoRewarded, AdProcess::Loaded, ""); };
  videoRewarded->OnAdFailedToLoad = [this](const std::string& message) {
    ProcessAdEvent(AdType::VideoRewarded, AdProcess::FailedToLoad, message);
  };
  videoRewarded->OnAdOpening = [this] { ProcessAdEvent(AdType::VideoRewarded, AdProcess::Shown, ""); };
  videoRewarded->OnUserEarnedReward = [this] { ProcessAdEvent(AdType::VideoRewarded, AdProcess::Rewarded, ""); };
  // Clicks are reported so that analytics see them; they do not earn the reward.
  videoRewarded->OnAdClicked = [this] { ProcessAdEvent(AdType::VideoRewarded, AdProcess::Clicked, ""); };
  // Unlike the interstitial, the rewarded object is kept after closing, and the next request loads
  // into it again.
  videoRewarded->OnAdClosed = [this] { ProcessAdEvent(AdType::VideoRewarded, AdProcess::Closed, ""); };
}

void AdmobAdImplementor::InitAd(AdType type) {
  switch (type) {
    case AdType::Banner: CreateBanner(); break;
    case AdType::Interstitial: CreateInterstitial(); break;
    case AdType::VideoRewarded: CreateVideoRewarded(); break;
  }
}

void AdmobAdImplementor::RequestAd(AdType type) {
  switch (type) {
    case AdType::Banner:
      // Missing when banners were disabled or ads were removed at Init and a banner is requested
      // later.
      if (!banner) CreateBanner();
      banner->LoadAd(GetAdRequest());
      break;
    case AdType::Interstitial:
      if (!interstitial) CreateInterstitial();
      interstitial->LoadAd(GetAdRequest());
      break;
    case AdType::VideoRewarded:
      // Made here when rewarded videos were disabled at start and are asked for later.
      if (!videoRewarded) CreateVideoRewarded();
      videoRewarded->LoadAd(GetAdRequest());
      break;
  }
  ProcessAdEvent(type, AdProcess::Requested, "");
}

// A full-screen ad that is not loaded is passed over without a step. The base has already started
// its watch on the show by then, so the show still ends as a failure once the opening time runs
// out.
void AdmobAdImplementor::ShowAd(AdType type) {
  switch (type) {
    case AdType::Banner:
      if (!banner || !bannerLoaded) return;
      banner->SetPosition(ToNetworkPosition(bannerPosition));
      banner->Show();
      // Raised here because the banner has no opening handler; the full-screen ads report Shown
      // from OnAdOpening instead.
      ProcessAdEvent(AdType::Banner, AdProcess::Shown, "");
      break;
    case AdType::Interstitial:
      if (interstitial && interstitial->IsLoaded()) interstitial->Show();
      break;
    case AdType::VideoRewarded:
      if (videoRewarded && videoRewarded->IsLoaded()) videoRewarded->Show();
      break;
  }
}

void AdmobAdImplementor::HideAd(AdType type) {
  // The full-screen types are ignored, as is a banner that was never created.
  if (type == AdType::Banner && banner) banner->Hide();
}

bool AdmobAdImplementor::IsAdAvailable(AdType type) const {
  switch (type) {
    // Only the load handlers change bannerLoaded, so a banner stays available here after it was
    // shown or hidden and can be shown again without a new load.
    case AdType::Banner: return banner && bannerLoaded;
    case AdType::Interstitial: return interstitial && interstitial->IsLoaded();
    case AdType::VideoRewarded: return videoRewarded && videoRewarded->IsLoaded();
  }
  return false;
}

}  // namespace Halvex::Framework::Advertisement::Implementor
