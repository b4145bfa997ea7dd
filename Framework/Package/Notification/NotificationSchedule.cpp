/*
 * Keeps a duplicate-free id list in step with its stored copy: AddId and Clear change the list in
 * memory, then write it out whole.
 */
#include "Framework/Package/Notification/NotificationSchedule.h"

#include <algorithm>

#include "Framework/Package/Notification/StoredRecord.h"

namespace Halvex::Framework::Notification {

void NotificationSchedule::Load() { LoadStoredRecord(KEYWORD, *this); }

void NotificationSchedule::Save() const { SaveStoredRecord(KEYWORD, *this); }

void NotificationSchedule::AddId(std::span<const int> ids) {
  for (const int id : ids) {
    // First-seen order is kept: adding 7, 3, 7 to an empty list leaves 7, 3.
    if (std::find(scheduledID.begin(), scheduledID.end(), id) == scheduledID.end()) scheduledID.push_back(id);
  }
  Save();
}

void NotificationSchedule::AddId(int id) { AddId(std::span<const int>(&id, 1)); }

std::optional<std::vector<int>> NotificationSchedule::GetScheduledId() const {
  if (scheduledID.empty()) return std::nullopt;
  return scheduledID;
}

void NotificationSchedule::Clear() {
  scheduledID.clear();
  Save();
}

}  // namespace Halvex::Framework::Notification
