#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Time {

class TimeManager : public Core::BaseManager<TimeManager> {
 public:
  TimeManager() = default;
};

}  // namespace Halvex::Framework::Time
