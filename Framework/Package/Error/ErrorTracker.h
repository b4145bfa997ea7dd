#pragma once

namespace Halvex::Framework::Error {

/// Sends the error event to analytics.
class ErrorTracker {
 public:
  static constexpr const char* TRACK_EVENT = "qvr.error";

  /// Initialises analytics when needed, then sends TRACK_EVENT with "errorCount".
  void TrackError(int errorCount);
};

}  // namespace Halvex::Framework::Error
