#pragma once
// One attempt at learning the trusted time: the device clock when the device keeps it from the
// network, else the "Date" header of an HTTP GET of the settings' address. Apart from the
// device-clock case the answer comes at least one frame after the attempt started.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Framework/Package/Time/Config/TimeConfig.h"

namespace Halvex::Framework::Time {

class TimeServerRequest {
 public:
  using OnServerTimeFetched = std::function<void(bool success, std::int64_t timestamp)>;

  /// A time limit that is not a positive number of seconds is replaced by the default one.
  explicit TimeServerRequest(Config::TimeConfig config);

  void FetchServerTime(OnServerTimeFetched fetchCallback);
  /// Sends the GET and reports the "Date" header it brings back, whatever the HTTP status.
  /// No reply within the time limit, a network error, or a reply without a usable "Date"
  /// header is a failure with the current device time.
  Engine::Routine GetRequest(std::string uri, OnServerTimeFetched onComplete);

  /// An HTTP date of the form "Tue, 15 Nov 1994 08:12:31 GMT" as milliseconds since
  /// 1970-01-01 UTC; nothing for any other text, or for a day name that the date does not fall on.
  static std::optional<std::int64_t> ParseHttpDate(std::string_view text);

 private:
  Config::TimeConfig _config;
};

}  // namespace Halvex::Framework::Time
