#pragma once
#include <vector>

#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"
#include "Sdk/EngineServices/Analytics.h"

namespace Halvex::Framework::Analytic::Implementor {

/// Sends events to the engine's analytics service as custom events under their own names.
class EngineAnalyticImplementor final : public AnalyticImplementor {
 public:
  EngineAnalyticImplementor();

  /// Starts the engine-services integrator, then switches the engine analytics, its device
  /// statistics and its performance reporting on.
  void Init(const Config::AnalyticConfig& config) override;
  void Launch(const LaunchParam&) override {}
  void TrackEvent(const std::string& eventName, const EventPayload* eventPayload) override;
  /// Sends the adapter's own map with "eventValue" set to the value.
  void TrackEvent(const std::string& eventName, float eventValue) override;
  void SendVendorEvent(const Item::VendorParam&) override {}
  void SetPlayerId(const std::string&) override {}
  /// An engine transaction: product id, price and currency.
  void TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem) override;
  using AnalyticImplementor::TrackInAppPurchase;

 private:
  // Reused by every valued event; it holds the last value sent.
  Sdk::EngineServices::EventData payload;
};

}  // namespace Halvex::Framework::Analytic::Implementor
