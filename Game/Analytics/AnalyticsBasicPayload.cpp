#include "Game/Analytics/AnalyticsBasicPayload.h"

#include <cmath>

#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Analytics {

void AnalyticsBasicPayload::PopulatePayload(Framework::Analytic::EventPayload& payload) {
  const UserData::VornProgress& data = UserData::UserDataManager::data;
  payload.Add("totalProfit", std::log10(data.totalIncome));
  payload.Add("spentGold", data.analytics.moneySpent);
  payload.Add("spentGem", data.analytics.gemSpent);
}

}  // namespace Halvex::Vadozu::Pyrel::Analytics
