#include "Framework/Package/Analytic/Implementor/EngineAnalyticImplementor.h"

#include <type_traits>
#include <variant>

#include "Framework/Integrator/EngineServices/EngineServicesIntegrator.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Sdk/EngineServices/Analytics.h"

namespace Halvex::Framework::Analytic::Implementor {

namespace {

Sdk::EngineServices::EventValue ToEventValue(const AnalyticValue& value) {
  return std::visit(
      [](const auto& v) -> Sdk::EngineServices::EventValue {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>) {
          return static_cast<std::int64_t>(v);
        } else if constexpr (std::is_floating_point_v<V>) {
          return static_cast<double>(v);
        } else {
          // Payloads hold no empty values; an empty one would be sent as empty text.
          return std::string();
        }
      },
      value.Get());
}

}  // namespace

EngineAnalyticImplementor::EngineAnalyticImplementor() : payload{{"eventValue", std::int64_t{0}}} {}

void EngineAnalyticImplementor::Init(const Config::AnalyticConfig&) {
  Integrator::EngineServices::EngineServicesIntegrator::Instance().Init();
  Sdk::EngineServices::Analytics::SetEnabled(true);
  Sdk::EngineServices::Analytics::SetDeviceStatsEnabled(true);
  Sdk::EngineServices::Analytics::SetPerformanceReportingEnabled(true);
}

void EngineAnalyticImplementor::TrackEvent(const std::string& eventName, const EventPayload* eventPayload) {
  if (eventPayload == nullptr) {
    Sdk::EngineServices::Analytics::CustomEvent(eventName);
    return;
  }
  Sdk::EngineServices::EventData data;
  data.reserve(eventPayload->GetData().size());
  for (const auto& [key, value] : eventPayload->GetData()) data.emplace_back(key, ToEventValue(value));
  Sdk::EngineServices::Analytics::CustomEvent(eventName, data);
}

void EngineAnalyticImplementor::TrackEvent(const std::string& eventName, float eventValue) {
  payload.front().second = static_cast<double>(eventValue);
  Sdk::EngineServices::Analytics::CustomEvent(eventName, payload);
}

void EngineAnalyticImplementor::TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem) {
  Sdk::EngineServices::Analytics::Transaction(iapItem.Id.value_or(""), Core::StringFormat::ToText(iapItem.Price),
                                              iapItem.Currency.value_or(""));
}

}  // namespace Halvex::Framework::Analytic::Implementor
