#pragma once
// Sample of the ads package: starts it, shows what the active adapter has loaded, and shows
// banners, interstitials and rewarded videos, counting the rewards earned.
#include "Engine/Core/Behaviour.h"
#include "Framework/Package/Advertisement/AdBannerPosition.h"

namespace Halvex::Framework::Advertisement {
class AdvertisementManager;
}

namespace Halvex::Framework::Advertisement::Example {

class AdvertisementExample : public Engine::Behaviour {
 public:
  static constexpr const char* TAB = "Example/Advertisement";
  static constexpr int REWARD = 100;
  /// The custom banner's height as a share of the screen's.
  static constexpr float BANNER_HEIGHT_SHARE = 0.05f;

  AdvertisementExample() = default;

  int reward() const { return reward_; }

 protected:
  void Start() override;

 private:
  void InitDebug();
  void ShowInterstitial();
  void ShowVideoRewarded();

  int reward_ = 0;
  AdvertisementManager* ad = nullptr;
  AdBannerPosition bannerPos = AdBannerPosition::Bottom;
};

}  // namespace Halvex::Framework::Advertisement::Example
