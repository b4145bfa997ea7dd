#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Notification {

class NotificationManager : public Core::BaseManager<NotificationManager> {
 public:
  NotificationManager() = default;
};

}  // namespace Halvex::Framework::Notification
