/*
 * Converts events and user properties into back-end calls, all passed through one readiness gate.
 * The gate runs a send at once when the back end is ready and otherwise hands it to a waiting
 * coroutine. Because a send may run later, each one owns its formatted names and converted values.
 */
#include "Framework/Package/Analytic/Implementor/FirebaseAnalyticImplementor.h"

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Analytic/Format/FirebaseAnalyticFormat.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Sdk/MobileBackend/Analytics.h"

namespace Halvex::Framework::Analytic::Implementor {

namespace {

using Integrator::Firebase::FirebaseIntegrator;
using Sdk::MobileBackend::Parameter;

// Picks the parameter type from the type the value holds: float 1.5 is sent as a double, int 7 as
// a 64-bit integer, and the rest as text. The type tests are exact, so a bool is not taken for an
// int and goes out as text.
Parameter ToParameter(const std::string& key, const AnalyticValue& value) {
  return std::visit(
      [&](const auto& v) -> Parameter {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
          return {key, static_cast<double>(v)};
        } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>) {
          return {key, static_cast<std::int64_t>(v)};
        } else {
          return {key, value.ToText()};
        }
      },
      value.Get());
}

}  // namespace

void FirebaseAnalyticImplementor::Init(const Config::AnalyticConfig&) { FirebaseIntegrator::Instance().Init(); }

// When the back end is ready, the action finishes before this returns; otherwise it runs later, so
// it must not capture references to the caller's locals.
void FirebaseAnalyticImplementor::SendEventWhenReady(std::function<void()> action) {
  FirebaseIntegrator& integrator = FirebaseIntegrator::Instance();
  if (integrator.IsReady()) {
    action();
    return;
  }
  // Lets an event tracked before Init start the integrator itself, and avoids a second start while
  // one is under way.
  if (!integrator.IsInitialized()) integrator.Init();
  Core::GeneralCoroutine::WaitUntilReady([] { return FirebaseIntegrator::Instance().IsReady(); }, std::move(action));
}

void FirebaseAnalyticImplementor::TrackEvent(const std::string& eventName, const EventPayload* eventPayload) {
  std::string name = Format::FirebaseAnalyticFormat::FormatEventName(eventName);
  // A null payload uses the call without parameters; an empty payload still goes through the list
  // form below.
  if (eventPayload == nullptr) {
    SendEventWhenReady([name = std::move(name)] { Sdk::MobileBackend::Analytics::LogEvent(name); });
    return;
  }
  std::vector<Parameter> parameters;
  parameters.reserve(eventPayload->GetData().size());
  for (const auto& [key, value] : eventPayload->GetData()) parameters.push_back(ToParameter(key, value));
  SendEventWhenReady([name = std::move(name), parameters = std::move(parameters)] {
    Sdk::MobileBackend::Analytics::LogEvent(name, parameters);
  });
}

void FirebaseAnalyticImplementor::TrackEvent(const std::string& eventName, float eventValue) {
  SendEventWhenReady([name = Format::FirebaseAnalyticFormat::FormatEventName(eventName), eventValue] {
    Sdk::MobileBackend::Analytics::LogEvent(name, {{"value", static_cast<double>(eventValue)}});
  });
}

void FirebaseAnalyticImplementor::TrackUserProperties(const UserProperties& userProperty) {
  std::vector<std::pair<std::string, std::string>> properties;
  // Names and texts are fixed here, so later changes to the caller's properties do not affect a
  // delayed send.
  for (const auto& [key, value] : userProperty.GetData()) {
    properties.emplace_back(Format::FirebaseAnalyticFormat::FormatUserProperties(key), value.ToText());
  }
  // The whole batch waits as one action, so its properties are set together and in order.
  SendEventWhenReady([properties = std::move(properties)] {
    for (const auto& [name, text] : properties) Sdk::MobileBackend::Analytics::SetUserProperty(name, text);
  });
}

}  // namespace Halvex::Framework::Analytic::Implementor
