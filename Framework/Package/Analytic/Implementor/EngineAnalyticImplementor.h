#pragma once
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// Sends events to the engine's analytics service as custom events under their own names.
class EngineAnalyticImplementor final : public AnalyticImplementor {
 public:
  /// Starts the engine-services integrator, then switches the engine analytics, its device
  /// statistics and its performance reporting on.
  void Init(const Config::AnalyticConfig& config) override;
  void TrackEvent(const std::string& eventName, const EventPayload& eventPayload) override;
};

}  // namespace Halvex::Framework::Analytic::Implementor
