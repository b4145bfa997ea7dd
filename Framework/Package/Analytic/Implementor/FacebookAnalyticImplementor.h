#pragma once
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// Sends app events to the social network under its own names. A send made before the SDK is
/// ready waits for it, with the parameters as they were when the event was tracked.
class FacebookAnalyticImplementor final : public AnalyticImplementor {
 public:
  void Init(const Config::AnalyticConfig& config) override;
  void Launch(const LaunchParam&) override {}
  void TrackEvent(const std::string& eventName, const EventPayload* eventPayload) override;
  /// The value as the event's value to sum, without parameters.
  void TrackEvent(const std::string& eventName, float eventValue) override;
  void SendVendorEvent(const Item::VendorParam&) override {}
  void SetPlayerId(const std::string&) override {}
};

}  // namespace Halvex::Framework::Analytic::Implementor
