#include "Framework/Package/Analytic/AnalyticPayload.h"

#include <algorithm>

namespace Halvex::Framework::Analytic {

void AnalyticPayload::AddPayloadProvider(IPayloadProvider* provider) {
  if (provider == nullptr) return;
  if (std::find(providers.begin(), providers.end(), provider) != providers.end()) return;
  providers.push_back(provider);
}

void AnalyticPayload::RemovePayloadProvider(IPayloadProvider* provider) { std::erase(providers, provider); }

void AnalyticPayload::PopulatePayload(EventPayload& payload) const {
  // A provider that registers another one while running does not change this event's list.
  const std::vector<IPayloadProvider*> current = providers;
  for (IPayloadProvider* provider : current) provider->PopulatePayload(payload);
}

}  // namespace Halvex::Framework::Analytic
