/*
 * Keeps a process-wide list of living interstitials in creation order; it holds plain pointers,
 * added by the constructor and removed by the destructor.
 */
#include "Sdk/AdNetwork/InterstitialAd.h"

#include <algorithm>

namespace Sdk::AdNetwork {

namespace {
std::vector<InterstitialAd*>& Live() {
  static std::vector<InterstitialAd*> live;
  return live;
}
}  // namespace

InterstitialAd::InterstitialAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId)) { Live().push_back(this); }
InterstitialAd::~InterstitialAd() { std::erase(Live(), this); }
const std::vector<InterstitialAd*>& InterstitialAd::Instances() { return Live(); }

}  // namespace Sdk::AdNetwork
