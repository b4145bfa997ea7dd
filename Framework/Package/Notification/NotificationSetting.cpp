#include "Framework/Package/Notification/NotificationSetting.h"

#include "Framework/Package/Notification/StoredRecord.h"

namespace Halvex::Framework::Notification {

void NotificationSetting::Load() { LoadStoredRecord(KEYWORD, *this); }

}  // namespace Halvex::Framework::Notification
