#pragma once
#include <string>
#include <string_view>

#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"

namespace Halvex::Framework::Scheduler {

/// The object the scheduler runs its routines on, kept across scene loads.
class ScheduleUpdater : public Pattern::PersistentSingletonBehaviour<ScheduleUpdater> {
 public:
  static constexpr std::string_view OBJECT_NAME = "Scheduler Updater";

 protected:
  void Awake() override { gameObject().SetName(std::string(OBJECT_NAME)); }
};

}  // namespace Halvex::Framework::Scheduler
