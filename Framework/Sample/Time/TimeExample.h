#pragma once
// Sample of the trusted clock: an "Init" row that starts the time package, then read-outs of
// its state and a countdown timer made, started and stopped from the panel.
#include <memory>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Framework/Package/Time/TimeSyncState.h"

namespace Halvex::Framework::Sample::Time {

class TimeExample : public Engine::Behaviour {
 public:
  bool IsLoaded = false;
  std::string tabName = "Example/Time";

  /// Once: registers the state read-outs and the timer tab.
  void LoadedDebug();

 protected:
  void Start() override;

 private:
  struct TimerControls;

  void InitDebug();
  void InitListener();
  void LoadTimerExample();
  void DetectSyncFailure(Framework::Time::TimeSyncState state);

  Engine::Subscription syncListener_;
  std::shared_ptr<TimerControls> timerControls_;
};

}  // namespace Halvex::Framework::Sample::Time
