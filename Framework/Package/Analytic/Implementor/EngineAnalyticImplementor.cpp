/*
 * Forwards events and purchases to the engine's analytics service. Payload events build a new data
 * list per call, while valued events overwrite one list kept in the adapter. That shared list
 * means valued events on one adapter must not run at the same time on several threads.
 */
#include "Framework/Package/Analytic/Implementor/EngineAnalyticImplementor.h"

#include "Framework/Integrator/EngineServices/EngineServicesIntegrator.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Sdk/EngineServices/Analytics.h"

namespace Halvex::Framework::Analytic::Implementor {

// Creates the single entry that valued events overwrite. The integer zero is a placeholder,
// replaced by a double before the first send.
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
  for (const auto& [key, value] : eventPayload->GetData()) data.emplace_back(key, value.ToSdkValue<Sdk::EngineServices::EventValue>());
  Sdk::EngineServices::Analytics::CustomEvent(eventName, data);
}

void EngineAnalyticImplementor::TrackEvent(const std::string& eventName, float eventValue) {
  // Relies on the constructor's entry being there: front() on an empty list would be undefined.
  payload.front().second = static_cast<double>(eventValue);
  Sdk::EngineServices::Analytics::CustomEvent(eventName, payload);
}

void EngineAnalyticImplementor::TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem) {
  // A missing product id or currency is sent as empty text, so the transaction is still reported.
  Sdk::EngineServices::Analytics::Transaction(iapItem.Id.value_or(""), Core::StringFormat::ToText(iapItem.Price),
                                              iapItem.Currency.value_or(""));
}

}  // namespace Halvex::Framework::Analytic::Implementor
