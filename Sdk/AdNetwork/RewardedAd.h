#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Sdk/AdNetwork/FullScreenAd.h"

namespace Sdk::AdNetwork {

/// A full-screen video that grants a reward once the viewer has watched enough of it.
class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(std::string adUnitId);
  ~RewardedAd() override;

  std::function<void()> OnUserEarnedReward;

  /// The viewer has watched enough to earn the reward.
  void SimulateEarnedReward() {
    if (OnUserEarnedReward) OnUserEarnedReward();
  }

  /// Every rewarded ad alive, oldest first, so that tests can play the network's part.
  static const std::vector<RewardedAd*>& Instances();
};

}  // namespace Sdk::AdNetwork
