/*
 * Registers rewarded ads on construction and drops them on destruction, so the overlay can search
 * the living ones, oldest first, without owning them.
 */
#include "Sdk/AdNetwork/RewardedAd.h"

#include <algorithm>

namespace Sdk::AdNetwork {

namespace {
std::vector<RewardedAd*>& Live() {
  static std::vector<RewardedAd*> live;
  return live;
}
}  // namespace

RewardedAd::RewardedAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId)) { Live().push_back(this); }
RewardedAd::~RewardedAd() { std::erase(Live(), this); }
const std::vector<RewardedAd*>& RewardedAd::Instances() { return Live(); }

}  // namespace Sdk::AdNetwork
