#include "Framework/Package/Analytic/Implementor/AppsflyerAnalyticImplementor.h"

#include "Framework/Integrator/Appsflyer/AppsflyerIntegrator.h"
#include "Sdk/Attribution/AppsFlyer.h"

namespace Halvex::Framework::Analytic::Implementor {

void AppsflyerAnalyticImplementor::Init(const Config::AnalyticConfig&) {
  Integrator::Appsflyer::AppsflyerIntegrator::Instance().Init();
}

void AppsflyerAnalyticImplementor::TrackEvent(const std::string& eventName, const EventPayload& eventPayload) {
  Sdk::Attribution::EventValues values;
  values.reserve(eventPayload.GetData().size());
  for (const auto& [key, value] : eventPayload.GetData()) values.emplace_back(key, value.ToText());
  Sdk::Attribution::AppsFlyer::SendEvent(eventName, values);
}

}  // namespace Halvex::Framework::Analytic::Implementor
