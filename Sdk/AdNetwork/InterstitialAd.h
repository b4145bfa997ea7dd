#pragma once
#include <string>
#include <vector>

#include "Sdk/AdNetwork/FullScreenAd.h"

namespace Sdk::AdNetwork {

/// A full-screen ad between screens.
class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd() override;

  /// Frees the ad; the object is not used again.
  void Destroy() { destroyed_ = true; }
  bool IsDestroyed() const { return destroyed_; }

  /// Every interstitial alive, oldest first, so that tests can play the network's part.
  static const std::vector<InterstitialAd*>& Instances();

 private:
  bool destroyed_ = false;
};

}  // namespace Sdk::AdNetwork
