#pragma once
// Sample of the scheduler: a text that a timed schedule copies into the display once its timer
// ends, with the timer's read-outs beside it.
#include <string>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Sample::Scheduler {

class SchedulerExample : public Engine::Behaviour {
 public:
  std::string textDisplay = "This is Scheduler Example";
  std::string text;

  /// Starts the time package and registers the schedule rows; each call adds another set.
  void LoadedDebug();
  void ChangeDisplayText();

 protected:
  void Start() override;

 private:
  void InitDebug();
};

}  // namespace Halvex::Framework::Sample::Scheduler
