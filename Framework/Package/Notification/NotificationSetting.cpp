/*
 * Hands the switch to the shared stored-record helpers; Enable writes it at once, even when the
 * value has not changed.
 */
#include "Framework/Package/Notification/NotificationSetting.h"

#include "Framework/Package/Notification/StoredRecord.h"

namespace Halvex::Framework::Notification {

void NotificationSetting::Load() { LoadStoredRecord(KEYWORD, *this); }

void NotificationSetting::Save() const { SaveStoredRecord(KEYWORD, *this); }

void NotificationSetting::Enable(bool value) {
  enableLocalNotification = value;
  Save();
}

}  // namespace Halvex::Framework::Notification
