/*
 * Passes events to the AppsFlyer SDK as lists of key and text pairs. Each tracking call sends
 * directly, without a readiness check or queue in this adapter. Vendor events take their own path,
 * where the event kind selects the SDK call.
 */
#include "Framework/Package/Analytic/Implementor/AppsflyerAnalyticImplementor.h"

#include "Framework/Integrator/Appsflyer/AppsflyerIntegrator.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Sdk/Attribution/AppsFlyer.h"

namespace Halvex::Framework::Analytic::Implementor {

using Sdk::Attribution::AppsFlyer;

void AppsflyerAnalyticImplementor::Init(const Config::AnalyticConfig&) {
  Integrator::Appsflyer::AppsflyerIntegrator::Instance().Init();
}

void AppsflyerAnalyticImplementor::TrackEvent(const std::string& eventName, const EventPayload* eventPayload) {
  // Stays empty for a null payload, so an event without parameters is still sent.
  Sdk::Attribution::EventValues values;
  if (eventPayload != nullptr) {
    values.reserve(eventPayload->GetData().size());
    for (const auto& [key, value] : eventPayload->GetData()) values.emplace_back(key, value.ToText());
  }
  AppsFlyer::SendEvent(eventName, values);
}

void AppsflyerAnalyticImplementor::TrackEvent(const std::string& eventName, float eventValue) {
  AppsFlyer::SendEvent(eventName, {{VALUE_KEY, Core::StringFormat::ToText(eventValue)}});
}

void AppsflyerAnalyticImplementor::SendVendorEvent(const Item::VendorParam& eventValue) {
  // Only the fields a kind needs are read: the purchase takes just the dictionary, the validation
  // also the text list and the component.
  switch (eventValue.DefaultEventValue) {
    case Item::VendorEvent::AFPurchase:
      AppsFlyer::SendEvent("af_purchase", eventValue.StrDictValue);
      Core::QVR::LogFormat("Send Default {0} Event : {1}", "Appsflyer", "af_purchase");
      break;
    case Item::VendorEvent::ValidateAndSendInAppPurchase: {
      const std::vector<std::string>& texts = eventValue.StrValues;
      // Guards against a short list: with two texts supplied, positions 2 to 4 are passed as empty
      // strings instead of reading past the end.
      auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
      AppsFlyer::ValidateAndSendInAppPurchase(text(0), text(1), text(2), text(3), text(4), eventValue.StrDictValue,
                                              eventValue.ComponentValue.Get());
      Core::QVR::LogFormat("Send Default {0} Event : validateAndSendInAppPurchase", "Appsflyer");
      break;
    }
    default: break;
  }
}

}  // namespace Halvex::Framework::Analytic::Implementor
