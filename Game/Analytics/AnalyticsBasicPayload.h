#pragma once
#include "Framework/Package/Analytic/IPayloadProvider.h"

namespace Halvex::Vadozu::Pyrel::Analytics {

/// Adds the player's economy totals to every event the application sends.
class AnalyticsBasicPayload : public Framework::Analytic::IPayloadProvider {
 public:
  /// "totalProfit" = log10 of all money earned (0 before any), "spentGold" and "spentGem"; all finite.
  void PopulatePayload(Framework::Analytic::EventPayload& payload) override;
};

}  // namespace Halvex::Vadozu::Pyrel::Analytics
