#include "Framework/Package/Notification/NotificationSchedule.h"

#include "Framework/Package/Notification/StoredRecord.h"

namespace Halvex::Framework::Notification {

void NotificationSchedule::Load() { LoadStoredRecord(KEYWORD, *this); }

}  // namespace Halvex::Framework::Notification
