#include "Game/Analytics/AnalyticsBasicPayload.h"

#include <cmath>

#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Analytics {

namespace {

// Vendors reject a payload that holds an infinity or NaN.
double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

void AnalyticsBasicPayload::PopulatePayload(Framework::Analytic::EventPayload& payload) {
  const UserData::VornProgress& data = UserData::UserDataManager::data;
  // log10 of no income at all is sent as 0, not as minus infinity.
  payload.Add("totalProfit", data.totalIncome > 0 ? Finite(std::log10(data.totalIncome)) : 0.0);
  payload.Add("spentGold", Finite(data.analytics.moneySpent));
  payload.Add("spentGem", Finite(data.analytics.gemSpent));
}

}  // namespace Halvex::Vadozu::Pyrel::Analytics
