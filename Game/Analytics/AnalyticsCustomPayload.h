#pragma once
// The payloads of the reward and shop events. Each call counts its action once in the saved
// counters and reports the counts after it.
#include "Framework/Package/Analytic/EventPayload.h"
#include "Game/Analytics/PayloadPeriodicAction.h"
#include "Game/Analytics/PayloadRewardType.h"

namespace Halvex::Vadozu::Pyrel::Analytics {

class AnalyticsCustomPayload {
 public:
  AnalyticsCustomPayload() = delete;

  /// {"rewardID", "rewardAppearCount", "rewardClickedCount", "rewardAcceptedCount"}.
  static Framework::Analytic::EventPayload PopulateRewardPayload(int id, PayloadPeriodicAction action);
  /// {kind + "AcceptedCount", kind + "RejectedCount"} of gold, gem or boost; empty for another type.
  static Framework::Analytic::EventPayload PopulateAdsRewardPayload(PayloadRewardType type, bool accepted);
  /// {"itemID", "buyCount"}.
  static Framework::Analytic::EventPayload PopulateShopPayload(int id);
};

}  // namespace Halvex::Vadozu::Pyrel::Analytics
