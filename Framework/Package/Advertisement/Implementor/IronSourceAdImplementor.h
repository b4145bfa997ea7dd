#pragma once
// The skeleton of an adapter for a second ad network: it talks to no SDK, so nothing ever loads,
// and no factory builds it. Its network handlers show how that SDK's notifications would become
// steps; each step is handled on the next frame, as the first network's are.
#include "Framework/Package/Advertisement/Implementor/AdvertisementImplementor.h"

namespace Halvex::Framework::Advertisement::Implementor {

class IronSourceAdImplementor final : public AdvertisementImplementor {
 public:
  void ProcessAdEvent(AdType type, AdProcess process, const std::string& message) override;
  void InitSDK() override {}
  void InitAd(AdType) override {}
  void ShowAd(AdType) override {}
  void HideAd(AdType) override {}
  void RequestAd(AdType) override {}
  bool IsAdAvailable(AdType) const override { return false; }

  // The network binding; none of it is called yet.
  void InitBannerAd() {}
  void RequestBannerAd() { ProcessAdEvent(AdType::Banner, AdProcess::Requested, ""); }
  void LoadBannerAd() {}
  void ShowBannerAd() { ProcessAdEvent(AdType::Banner, AdProcess::Shown, ""); }
  void HideBanner() {}
  bool IsBannerAvailable() const { return bannerLoaded; }
  void InitInterstitialAd() {}
  void RequestInterstitialAd() { ProcessAdEvent(AdType::Interstitial, AdProcess::Requested, ""); }
  void DestroyInterstitialAd() {}
  void ShowInterstitialAd() {}
  void InitVideoRewardedAd() {}
  void RequestVideoRewardedAd() { ProcessAdEvent(AdType::VideoRewarded, AdProcess::Requested, ""); }
  void ShowVideoRewardedAd() {}

  void OnBannerLoaded();
  void OnBannerClosed() { ProcessAdEvent(AdType::Banner, AdProcess::Closed, ""); }
  void OnBannnerClicked() { ProcessAdEvent(AdType::Banner, AdProcess::Clicked, ""); }
  void OnInterstitialLoaded() { ProcessAdEvent(AdType::Interstitial, AdProcess::Loaded, ""); }
  void OnInterstitialShown() { ProcessAdEvent(AdType::Interstitial, AdProcess::Shown, ""); }
  void OnInterstitialClosed() { ProcessAdEvent(AdType::Interstitial, AdProcess::Closed, ""); }
  void OnInterstitialClicked() { ProcessAdEvent(AdType::Interstitial, AdProcess::Clicked, ""); }
  void OnVideoRewardedLoaded(bool available);
  void OnVideoRewardedShown() { ProcessAdEvent(AdType::VideoRewarded, AdProcess::Shown, ""); }
  void OnVideoRewardedClosed() { ProcessAdEvent(AdType::VideoRewarded, AdProcess::Closed, ""); }

 private:
  bool bannerLoaded = false;
};

}  // namespace Halvex::Framework::Advertisement::Implementor
