/*
 * Holds plain event tallies that start at zero and passes each to a visitor under a fixed name.
 */
#pragma once
#include <map>

namespace Halvex::Vadozu::Pyrel::UserData {

/// Event counts reported to analytics.
class AnalyticsCounter {
 public:
  // Reading and writing share this one visit, so a field left out here is neither saved nor
  // loaded.
  template <class V>
  void Reflect(V& v) {
    v("unlock", unlock);
    v("prestige", prestige);
    v("gachaFree", gachaFree);
    v("gachaAds", gachaAds);
    v("gachaAccept", gachaAccept);
    v("newTenant", newTenant);
    v("newFacility", newFacility);
    v("rewardAppear", rewardAppear);
    v("rewardClicked", rewardClicked);
    v("rewardFreeAccepted", rewardFreeAccepted);
    v("rewardAdsAccepted", rewardAdsAccepted);
    v("shopBoostBought", shopBoostBought);
    v("shopRenameBought", shopRenameBought);
    v("shopBuyCount", shopBuyCount);
    v("purchaseBought", purchaseBought);
    v("session", session);
  }

  // ProgressLimits lists the plain counters by hand to clamp them to 0..1000000000; a counter
  // added here needs an entry there too.
  int unlock = 0;
  int prestige = 0;
  int gachaFree = 0;
  int gachaAds = 0;
  int gachaAccept = 0;
  int newTenant = 0;
  int newFacility = 0;
  int rewardAppear = 0;
  int rewardClicked = 0;
  int rewardFreeAccepted = 0;
  int rewardAdsAccepted = 0;
  int shopBoostBought = 0;
  int shopRenameBought = 0;
  /// ShopDB id -> times bought.
  std::map<int, int> shopBuyCount;
  int purchaseBought = 0;
  int session = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
