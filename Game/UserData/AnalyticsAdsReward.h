#pragma once

namespace Halvex::Vadozu::Pyrel::UserData {

/// How often one kind of rewarded video was accepted and turned down.
class AnalyticsAdsReward {
 public:
  template <class V>
  void Reflect(V& v) {
    v("accepted", accepted);
    v("rejected", rejected);
  }

  int accepted = 0;
  int rejected = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
