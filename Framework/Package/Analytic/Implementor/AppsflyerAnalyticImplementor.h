#pragma once
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// Sends events to the attribution SDK under their own names, every value as its text.
class AppsflyerAnalyticImplementor final : public AnalyticImplementor {
 public:
  /// Starts the attribution integrator.
  void Init(const Config::AnalyticConfig& config) override;
  void TrackEvent(const std::string& eventName, const EventPayload& eventPayload) override;
};

}  // namespace Halvex::Framework::Analytic::Implementor
