#pragma once
#include <functional>

#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"

namespace Halvex::Framework::Time {

/// Drives the trusted clock: the per-frame action every frame, the pause action when the
/// application is paused or loses focus, the resume action when it returns. An unset action
/// is skipped.
class TimeUpdater : public Pattern::PersistentSingletonBehaviour<TimeUpdater> {
 public:
  using Action = std::function<void()>;

  void SetMethod(Action onUpdateCallback, Action onPauseCallback, Action onResumeCallback);
  void Pause();
  void Resume();

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  Action _onUpdate;
  Action _onPause;
  Action _onResume;
};

}  // namespace Halvex::Framework::Time
