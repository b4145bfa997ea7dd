#pragma once
#include <vector>

#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Analytic/IPayloadProvider.h"

namespace Halvex::Framework::Analytic {

/// The payload providers, run in registration order on every event. Providers are not owned
/// and must stay alive while registered.
class AnalyticPayload {
 public:
  /// Appends `provider` unless it is already registered.
  void AddPayloadProvider(IPayloadProvider* provider);
  void RemovePayloadProvider(IPayloadProvider* provider);
  void PopulatePayload(EventPayload& payload) const;

  const std::vector<IPayloadProvider*>& Providers() const { return providers; }

 private:
  std::vector<IPayloadProvider*> providers;
};

}  // namespace Halvex::Framework::Analytic
