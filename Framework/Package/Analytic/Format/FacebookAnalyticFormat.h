#pragma once
#include <string>
#include <string_view>

#include "Framework/Package/Analytic/EventPayload.h"

namespace Halvex::Framework::Analytic::Format {

/// The social network's names: the mobile back end's segment rule, cut at 140 characters by
/// keeping the first and the last 70.
class FacebookAnalyticFormat {
 public:
  static constexpr std::size_t MAX_LENGTH = 140;

  FacebookAnalyticFormat() = delete;

  static std::string FormatEventName(std::string_view eventName);
  static std::string ClampString(const std::string& text);
  static EventPayload GetSanitizedPayload(const EventPayload* payload);
};

}  // namespace Halvex::Framework::Analytic::Format
