/*
 * Flattens an event and its payload into colon-separated names. Each payload entry is classified
 * by its value: a number becomes a valued event named after event and key, while a text becomes
 * part of the name itself. Payload names are joined first and sanitised last, so the limits apply
 * to the complete name.
 */
#include "Framework/Package/Analytic/Format/GameAnalyticFormat.h"

#include <algorithm>
#include <vector>

#include "Framework/Package/Analytic/Format/AnalyticFormat.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Analytic::Format {

std::string GameAnalyticFormat::FormatGAEventName(std::string_view eventName, std::string_view eventPayloadKey) {
  std::string name(eventName);
  if (!eventPayloadKey.empty()) name += "." + std::string(eventPayloadKey);
  // Dots inside the key are replaced too, so "shop" with key "item.id" gives "shop:item:id", three
  // segments.
  std::replace(name.begin(), name.end(), '.', ':');
  return name;
}

std::string GameAnalyticFormat::SanitizeGAEventName(std::string_view eventName) {
  std::vector<std::string> segments = AnalyticFormat::Split(eventName, ":");
  if (segments.size() > MAX_SEGMENTS) {
    std::string invalid;
    for (const std::string& segment : segments) invalid += segment + " // ";
    Core::QVR::LogWarning(
        "Game Analytics cannot have more than 5 segments. Event Name is now altered. Misspelled GA event-name might "
        "occur. Invalid data : " +
        invalid);
    // The surplus is appended without a separator: "a:b:c:d:e:f:g" becomes "a:b:c:d:efg". This
    // runs before the length check, so a fifth segment grown past 16 characters is still shortened
    // below.
    for (std::size_t i = MAX_SEGMENTS; i < segments.size(); ++i) segments[MAX_SEGMENTS - 1] += segments[i];
    segments.resize(MAX_SEGMENTS);
  }
  std::string joined;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    std::string& segment = segments[i];
    if (segment.size() > MAX_SEGMENT_LENGTH) {
      Core::QVR::LogWarningFormat(
          "GA Event Name is too long (max 16 characters). Event Segment is now altered. Invalid data : {0}", segment);
      // A 20-character segment keeps its first 8 and last 8 characters and loses the middle 4.
      segment = segment.substr(0, MAX_SEGMENT_LENGTH / 2) + segment.substr(segment.size() - MAX_SEGMENT_LENGTH / 2);
    }
    if (i > 0) joined += ':';
    joined += segment;
  }
  return joined;
}

GameAnalyticEventPayload GameAnalyticFormat::GetSanitatedGAEventPayload(std::string_view eventName,
                                                                        const EventPayload* payload) {
  GameAnalyticEventPayload result;
  if (payload == nullptr) return result;
  for (const auto& [key, value] : payload->GetData()) {
    switch (AnalyticFormat::GetAnalyticValueType(value)) {
      case AnalyticValueType::Numeric:
        result.AddEventValue(SanitizeGAEventName(FormatGAEventName(eventName, key)),
                             AnalyticFormat::GetNumericAnalyticValue(value));
        break;
      case AnalyticValueType::String:
        // The inner call joins event and key, the outer one adds the text: "shop", "item" and
        // "sword" give "shop:item:sword". An empty text adds no segment.
        result.AddEvent(SanitizeGAEventName(
            FormatGAEventName(FormatGAEventName(eventName, key), AnalyticFormat::GetStringAnalyticValue(value))));
        break;
      // Such entries are skipped without a warning.
      case AnalyticValueType::Invalid: break;
    }
  }
  return result;
}

GameAnalyticEventPayload GameAnalyticFormat::GetSanitatedGAEvent(std::string_view eventName, float value) {
  GameAnalyticEventPayload result;
  result.AddEventValue(SanitizeGAEventName(eventName), value);
  return result;
}

}  // namespace Halvex::Framework::Analytic::Format
