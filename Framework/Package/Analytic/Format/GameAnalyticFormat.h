#pragma once
#include <string>
#include <string_view>

#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Analytic/Format/GameAnalyticEventPayload.h"

namespace Halvex::Framework::Analytic::Format {

/// GameAnalytics names: ':'-separated, at most five segments of at most 16 characters.
class GameAnalyticFormat {
 public:
  static constexpr std::size_t MAX_SEGMENTS = 5;
  static constexpr std::size_t MAX_SEGMENT_LENGTH = 16;

  GameAnalyticFormat() = delete;

  /// eventName + "." + key when the key is not empty, then every '.' as ':'.
  static std::string FormatGAEventName(std::string_view eventName, std::string_view eventPayloadKey);
  /// Segments five and on joined into the fifth; a segment over 16 characters keeps its first
  /// and last 8. Each change is warned about.
  static std::string SanitizeGAEventName(std::string_view eventName);
  static GameAnalyticEventPayload GetSanitatedGAEventPayload(std::string_view eventName, const EventPayload* payload);
  static GameAnalyticEventPayload GetSanitatedGAEvent(std::string_view eventName, float value);
};

}  // namespace Halvex::Framework::Analytic::Format
