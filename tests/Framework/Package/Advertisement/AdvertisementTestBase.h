#pragma once
// The monetisation fixture with the ads package at hand: the network's rewarded ad, and the
// callbacks a show received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Framework/Package/Core/QVR.h"
#include "Sdk/AdNetwork/RewardedAd.h"

namespace Testing {

class AdvertisementTestBase : public MonetisationFixture {
 protected:
  struct Outcome {
    int successes = 0;
    int failures = 0;
    std::vector<bool> clicks;
  };

  static Halvex::Framework::Advertisement::AdvertisementManager& Ads() {
    return Halvex::Framework::Core::QVR::Advertisement();
  }

  /// The network's rewarded ad object (the adapter keeps one for the whole process).
  static Sdk::AdNetwork::RewardedAd& Video() {
    const auto& instances = Sdk::AdNetwork::RewardedAd::Instances();
    EXPECT_EQ(instances.size(), 1u);
    return *instances.back();
  }

  /// Shows a rewarded video, counting what the callbacks report into `outcome`.
  static void ShowVideo(Outcome& outcome) {
    Ads().ShowRewardedVideoAds(
        [&outcome](bool isClicked) {
          ++outcome.successes;
          outcome.clicks.push_back(isClicked);
        },
        [&outcome] { ++outcome.failures; });
  }

  /// Init, then lets the first request go out and answers it with a loaded video.
  void InitWithLoadedVideo() {
    Ads().Init();
    StepFrame();
    Video().SimulateLoaded();
    StepFrame();
  }
};

}  // namespace Testing
