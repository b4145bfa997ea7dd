/*
 * Builds event names by running the shared segment rule first and the length limit second, so the
 * separators that rule adds count towards the limit. Payload clean-up is handed to the Firebase
 * formatter, which keeps one rule for both.
 */
#include "Framework/Package/Analytic/Format/FacebookAnalyticFormat.h"

#include "Framework/Package/Analytic/Format/AnalyticFormat.h"
#include "Framework/Package/Analytic/Format/FirebaseAnalyticFormat.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Analytic::Format {

std::string FacebookAnalyticFormat::FormatEventName(std::string_view eventName) {
  if (eventName.empty()) return std::string();
  return ClampString(AnalyticFormat::CapitalizedSegments(eventName));
}

std::string FacebookAnalyticFormat::ClampString(const std::string& text) {
  if (text.size() <= MAX_LENGTH) return text;
  Core::QVR::LogWarningFormat(
      "Facebook Event Name is too long (max 140 characters). Event Segment is now altered. Invalid data : {0}", text);
  // A 150-character name keeps characters 0-69 and 80-149, losing the middle ten.
  const std::size_t half = MAX_LENGTH / 2;
  return text.substr(0, half) + text.substr(text.size() - half);
}

EventPayload FacebookAnalyticFormat::GetSanitizedPayload(const EventPayload* payload) {
  return FirebaseAnalyticFormat::GetSanitizedPayload(payload);
}

}  // namespace Halvex::Framework::Analytic::Format
