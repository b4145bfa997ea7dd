#pragma once
// The ad network's adapter. It creates the network's banner, interstitial and rewarded objects
// with the unit ids of this build's environment and turns their notifications into steps. Every
// step goes through the main thread's queue and is handled at the start of the next frame, as the
// network's notifications are on the phone; the steps the base raises itself take the same way.
#include <memory>

#include "Framework/Package/Advertisement/Implementor/AdvertisementImplementor.h"
#include "Sdk/AdNetwork/AdRequest.h"
#include "Sdk/AdNetwork/AdSize.h"

namespace Sdk::AdNetwork {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace Sdk::AdNetwork

namespace Halvex::Framework::Advertisement::Implementor {

class AdmobAdImplementor final : public AdvertisementImplementor {
 public:
  AdmobAdImplementor();
  ~AdmobAdImplementor() override;

  void ProcessAdEvent(AdType type, AdProcess process, const std::string& message) override;
  /// Starts the network once per process, through its integrator.
  void InitSDK() override;
  void InitAd(AdType type) override;
  void ShowAd(AdType type) override;
  void HideAd(AdType type) override;
  void RequestAd(AdType type) override;
  bool IsAdAvailable(AdType type) const override;

  /// A new request whose "consent" extra is the player's recorded answer.
  static Sdk::AdNetwork::AdRequest GetAdRequest();

 private:
  void CreateBanner();
  void CreateInterstitial();
  void CreateVideoRewarded();
  Sdk::AdNetwork::AdSize BannerSizeToUse() const;

  std::unique_ptr<Sdk::AdNetwork::BannerView> banner;
  bool bannerLoaded = false;
  Sdk::AdNetwork::AdSize adBannerSize;
  std::unique_ptr<Sdk::AdNetwork::InterstitialAd> interstitial;
  std::unique_ptr<Sdk::AdNetwork::RewardedAd> videoRewarded;
};

}  // namespace Halvex::Framework::Advertisement::Implementor
