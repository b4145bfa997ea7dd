/*
 * Turns event and property names into capitalised segments and limits their length, and filters
 * payloads into a fresh copy. The caller's payload is only read, and a null one gives an empty
 * copy.
 */
#include "Framework/Package/Analytic/Format/FirebaseAnalyticFormat.h"

#include "Framework/Package/Analytic/Format/AnalyticFormat.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Analytic::Format {

std::string FirebaseAnalyticFormat::FormatEventName(std::string_view eventName) {
  if (eventName.empty()) return std::string();
  return ClampString(AnalyticFormat::CapitalizedSegments(eventName));
}

std::string FirebaseAnalyticFormat::FormatUserProperties(std::string_view propertyName) {
  // User properties share the event rule, so they get the same 40-character limit and the same
  // warning.
  return FormatEventName(propertyName);
}

std::string FirebaseAnalyticFormat::ClampString(const std::string& text) {
  if (text.size() <= MAX_LENGTH) return text;
  Core::QVR::LogWarningFormat(
      "Firebase Event Name is too long (max 40 characters). Event Segment is now altered. Invalid data : {0}", text);
  // Only the start survives, so two long names with the same first 40 characters become one name.
  return text.substr(0, MAX_LENGTH);
}

EventPayload FirebaseAnalyticFormat::GetSanitizedPayload(const EventPayload* payload) {
  EventPayload sanitized;
  if (payload == nullptr) return sanitized;
  for (const auto& [key, value] : payload->GetData()) {
    if (key.empty()) {
      Core::QVR::LogWarning("Event Payload contain empty Key, This item is Removed");
      continue;
    }
    // The key is tested first, so an entry lacking both key and value is warned about once.
    if (value.IsNull()) {
      Core::QVR::LogWarningFormat("Event Payload key : {0} contain empty Value, This item is Removed", key);
      continue;
    }
    sanitized.Add(key, value);
  }
  return sanitized;
}

}  // namespace Halvex::Framework::Analytic::Format
