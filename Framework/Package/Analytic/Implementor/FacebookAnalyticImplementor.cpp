/*
 * Converts events into app-event calls and passes each one to the integrator, which decides when
 * it runs. Names and parameters are prepared at tracking time and owned by the callback, so
 * nothing in it refers to the caller's arguments.
 */
#include "Framework/Package/Analytic/Implementor/FacebookAnalyticImplementor.h"

#include <optional>
#include <utility>

#include "Framework/Integrator/Facebook/FacebookIntegrator.h"
#include "Framework/Package/Analytic/Format/FacebookAnalyticFormat.h"
#include "Sdk/SocialNetwork/AppEvents.h"

namespace Halvex::Framework::Analytic::Implementor {

namespace {

using Integrator::Facebook::FacebookIntegrator;
using Sdk::SocialNetwork::AppEvents;
using Sdk::SocialNetwork::AppEventValue;

}  // namespace

void FacebookAnalyticImplementor::Init(const Config::AnalyticConfig&) { FacebookIntegrator::Instance().Init(); }

void FacebookAnalyticImplementor::TrackEvent(const std::string& eventName, const EventPayload* eventPayload) {
  // Keeps two cases apart: a null payload leaves this unset, while a payload without entries gives
  // a set but empty list.
  std::optional<Sdk::SocialNetwork::AppEventParameters> parameters;
  if (eventPayload != nullptr) {
    // Copied now: the caller may reuse its payload before a deferred send goes out.
    parameters.emplace();
    for (const auto& [key, value] : eventPayload->GetData()) {
      parameters->emplace_back(key, value.ToSdkValue<AppEventValue>());
    }
  }
  // The name is formatted as the capture is created, so any length warning appears at tracking
  // time, not when the send runs.
  FacebookIntegrator::Instance().CallWhenReady(
      [name = Format::FacebookAnalyticFormat::FormatEventName(eventName), parameters = std::move(parameters)] {
        AppEvents::LogAppEvent(name, std::nullopt, parameters);
      });
}

void FacebookAnalyticImplementor::TrackEvent(const std::string& eventName, float eventValue) {
  // Name and value are both captured by copy, since the callback may outlive this call.
  FacebookIntegrator::Instance().CallWhenReady(
      [name = Format::FacebookAnalyticFormat::FormatEventName(eventName), eventValue] {
        AppEvents::LogAppEvent(name, eventValue, std::nullopt);
      });
}

}  // namespace Halvex::Framework::Analytic::Implementor
