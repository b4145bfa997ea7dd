/*
 * Gathers gem and money totals, event counts and three accepted/rejected tallies into one record
 * that a single visit reads or writes.
 */
#pragma once
#include "Game/UserData/AnalyticsAdsReward.h"
#include "Game/UserData/AnalyticsCounter.h"
#include "Game/UserData/FiniteNumber.h"

namespace Halvex::Vadozu::Pyrel::UserData {

/// Analytics totals.
class AnalyticsProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    // The doubles go through FiniteNumber, since an infinite total would be written as null; the
    // nested records hold integers.
    FiniteNumber::Visit(v, "gemSpent", gemSpent);
    FiniteNumber::Visit(v, "gemEarned", gemEarned);
    FiniteNumber::Visit(v, "moneySpent", moneySpent);
    v("count", count);
    v("goldReward", goldReward);
    v("gemReward", gemReward);
    v("boostReward", boostReward);
  }

  double gemSpent = 0;
  double gemEarned = 0;
  double moneySpent = 0;
  AnalyticsCounter count;
  AnalyticsAdsReward goldReward;
  AnalyticsAdsReward gemReward;
  AnalyticsAdsReward boostReward;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
