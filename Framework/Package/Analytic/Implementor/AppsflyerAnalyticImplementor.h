#pragma once
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// Sends events to the attribution SDK under their own names, every value as its text, at once.
class AppsflyerAnalyticImplementor final : public AnalyticImplementor {
 public:
  /// The key of a valued event's one value.
  static constexpr const char* VALUE_KEY = "value";

  /// Starts the attribution integrator.
  void Init(const Config::AnalyticConfig& config) override;
  void Launch(const LaunchParam&) override {}
  void TrackEvent(const std::string& eventName, const EventPayload* eventPayload) override;
  void TrackEvent(const std::string& eventName, float eventValue) override;
  /// The purchase event "af_purchase" and the purchase validation; other kinds are not its own.
  void SendVendorEvent(const Item::VendorParam& eventValue) override;
  void SetPlayerId(const std::string&) override {}
};

}  // namespace Halvex::Framework::Analytic::Implementor
