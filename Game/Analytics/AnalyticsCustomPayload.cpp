/*
 * Counts reward, ad and shop actions in the player's analytics record and builds event payloads
 * from those same counters. A counter goes up before the payload is filled, so an accepted count
 * of 2 is reported as 3 after one more. Nothing is sent or saved here, and building a payload
 * twice for one action counts it twice.
 */
#include "Game/Analytics/AnalyticsCustomPayload.h"

#include <string>

#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Analytics {

namespace {

using Framework::Analytic::EventPayload;
using UserData::UserDataManager;

}  // namespace

EventPayload AnalyticsCustomPayload::PopulateRewardPayload(int id, PayloadPeriodicAction action) {
  UserData::AnalyticsCounter& count = UserDataManager::data.analytics.count;
  // A value outside the three actions raises no counter, yet the payload below still carries the
  // current counts.
  switch (action) {
    case PayloadPeriodicAction::Appear:
      count.rewardAppear += 1;
      break;
    case PayloadPeriodicAction::Clicked:
      count.rewardClicked += 1;
      break;
    case PayloadPeriodicAction::Accepted:
      count.rewardFreeAccepted += 1;
      break;
  }
  EventPayload payload;
  payload.Add("rewardID", id);
  payload.Add("rewardAppearCount", count.rewardAppear);
  payload.Add("rewardClickedCount", count.rewardClicked);
  payload.Add("rewardAcceptedCount", count.rewardFreeAccepted);
  return payload;
}

EventPayload AnalyticsCustomPayload::PopulateAdsRewardPayload(PayloadRewardType type, bool accepted) {
  UserData::AnalyticsProgress& analytics = UserDataManager::data.analytics;
  UserData::AnalyticsAdsReward* record = nullptr;
  std::string kind;
  switch (type) {
    case PayloadRewardType::GoldX:
      record = &analytics.goldReward;
      kind = "gold";
      break;
    case PayloadRewardType::GemX:
      record = &analytics.gemReward;
      kind = "gem";
      break;
    // Both boost types share one record, so their counts add up.
    case PayloadRewardType::BoostX:
    case PayloadRewardType::BoostY:
      record = &analytics.boostReward;
      kind = "boost";
      break;
  }
  EventPayload payload;
  // Reached with a type outside the enumeration: nothing is counted.
  if (record == nullptr) return payload;
  (accepted ? record->accepted : record->rejected) += 1;
  payload.Add(kind + "AcceptedCount", record->accepted);
  payload.Add(kind + "RejectedCount", record->rejected);
  return payload;
}

EventPayload AnalyticsCustomPayload::PopulateShopPayload(int id) {
  // A reference into the player's record, so the increment outlasts this call.
  int& bought = UserDataManager::data.analytics.count.shopBuyCount[id];
  bought += 1;
  EventPayload payload;
  payload.Add("itemID", id);
  payload.Add("buyCount", bought);
  return payload;
}

}  // namespace Halvex::Vadozu::Pyrel::Analytics
