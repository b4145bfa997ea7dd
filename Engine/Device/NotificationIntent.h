#pragma once
#include <cstdint>
#include <string>

namespace Engine {

/// A local notification for the system tray: shown `delaySeconds` after it is scheduled, under
/// `id` (a later one with the same id replaces it).
struct NotificationIntent {
  int id = 0;
  std::string title;
  std::string message;
  std::int64_t delaySeconds = 0;
};

/// What was asked of the system's notification service.
enum class NotificationRequest { Schedule = 0, CancelPending = 1, ClearDisplayed = 2 };

struct NotificationRecord {
  NotificationRequest request = NotificationRequest::Schedule;
  /// The notification scheduled, or the id cancelled; empty for a clear.
  NotificationIntent intent;
};

}  // namespace Engine
