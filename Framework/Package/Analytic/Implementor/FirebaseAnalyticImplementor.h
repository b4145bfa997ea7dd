#pragma once
#include <functional>

#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// Sends events and user properties to the mobile back end under its own names. A send made
/// before the back end is ready waits for it (one frame after it is first seen ready), with the
/// parameters as they were when the event was tracked.
class FirebaseAnalyticImplementor final : public AnalyticImplementor {
 public:
  void Init(const Config::AnalyticConfig& config) override;
  void Launch(const LaunchParam&) override {}
  void TrackEvent(const std::string& eventName, const EventPayload* eventPayload) override;
  /// One real parameter "value".
  void TrackEvent(const std::string& eventName, float eventValue) override;
  void SendVendorEvent(const Item::VendorParam&) override {}
  void SetPlayerId(const std::string&) override {}
  /// One user property per entry: the formatted name, the value's text.
  void TrackUserProperties(const UserProperties& userProperty) override;

  static void SendEventWhenReady(std::function<void()> action);
};

}  // namespace Halvex::Framework::Analytic::Implementor
