/*
 * Splits the interface for local notifications in two: the public virtual methods take requests
 * from the manager, and the protected ones do the work for a single notification. A back end needs
 * to implement only the protected three, and may override a public one to handle a batch in its
 * own way.
 */
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "Framework/Package/Notification/NotificationData.h"

namespace Halvex::Framework::Notification::Integrator {

/// Base of the local-notification back ends: batches are handed over one notification at a time.
class LocalNotificationIntegrator {
 public:
  virtual ~LocalNotificationIntegrator() = default;

  // Schedules in the order of the span; an empty span does nothing.
  virtual void ScheduleLocalNotification(std::span<const NotificationData> data) {
    for (const NotificationData& one : data) ScheduleNotification(one);
  }
  virtual void ScheduleLocalNotification(const NotificationData& data) { ScheduleNotification(data); }
  virtual void ClearAllDisplayedLocalNotification() { ClearDisplayedNotification(); }
  /// Nothing for none.
  virtual void CancelLocalNotification(const std::optional<std::vector<int>>& ids) {
    // No list and an empty list have the same effect: nothing is cancelled.
    if (!ids) return;
    for (const int id : *ids) CancelPendingNotification(id);
  }

 protected:
  virtual void ScheduleNotification(const NotificationData& data) = 0;
  virtual void ClearDisplayedNotification() = 0;
  virtual void CancelPendingNotification(int id) = 0;
};

}  // namespace Halvex::Framework::Notification::Integrator
