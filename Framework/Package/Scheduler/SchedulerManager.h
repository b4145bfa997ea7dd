#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Scheduler {

class SchedulerManager : public Core::BaseManager<SchedulerManager> {
 public:
  SchedulerManager() = default;
};

}  // namespace Halvex::Framework::Scheduler
