#pragma once
#include <string>
#include <string_view>

#include "Framework/Package/Analytic/EventPayload.h"

namespace Halvex::Framework::Analytic::Format {

/// The mobile back end's names: split at '.' and '_', each segment capitalised, joined with '_'
/// and cut at 40 characters.
class FirebaseAnalyticFormat {
 public:
  static constexpr std::size_t MAX_LENGTH = 40;

  FirebaseAnalyticFormat() = delete;

  static std::string FormatEventName(std::string_view eventName);
  static std::string FormatUserProperties(std::string_view propertyName);
  /// The first 40 characters, with a warning, when longer.
  static std::string ClampString(const std::string& text);
  /// A copy without entries whose key is empty or whose value is none, each dropped with a warning.
  static EventPayload GetSanitizedPayload(const EventPayload* payload);
};

}  // namespace Halvex::Framework::Analytic::Format
