#pragma once
#include <string>

#include "Framework/Package/Analytic/Config/AnalyticConfig.h"
#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Analytic/UserProperties.h"

namespace Halvex::Framework::Analytic::Implementor {

/// One analytics vendor's adapter: turns the framework's events into what its SDK takes.
class AnalyticImplementor {
 public:
  virtual ~AnalyticImplementor() = default;

  /// Starts the vendor's SDK.
  virtual void Init(const Config::AnalyticConfig& config) = 0;
  virtual void TrackEvent(const std::string& eventName, const EventPayload& eventPayload) = 0;
  /// Vendors without user properties ignore them.
  virtual void TrackUserProperties(const UserProperties& userProperty) { (void)userProperty; }

 protected:
  AnalyticImplementor() = default;
};

}  // namespace Halvex::Framework::Analytic::Implementor
