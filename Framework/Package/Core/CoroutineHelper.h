#pragma once
// The framework's task host: a component kept across scenes that runs the packages' timed
// work. Callbacks never run inside the call that schedules them.
#include <functional>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"

namespace Halvex::Framework::Core {

class CoroutineHelper : public Pattern::PersistentSingletonBehaviour<CoroutineHelper> {
 public:
  using Action = std::function<void()>;
  using Predicate = std::function<bool()>;

  /// Calls back after `time` seconds of real time (isRealtime) or of scaled game time.
  Engine::RoutineHandle WaitForSeconds(float time, Action Callback, bool isRealtime);
  /// Calls back in the next frame's routine step.
  Engine::RoutineHandle CallNextFrame(Action Callback);
  /// Runs every action now, in order, then calls back one frame later; a failing action ends
  /// the routine there.
  Engine::RoutineHandle AsyncProcess(std::vector<Action> Process, Action Callback);
  /// Calls back one frame after `Checker` is first seen true (tested now, then once a frame).
  Engine::RoutineHandle WaitUntilReady(Predicate Checker, Action Callback);

  // The routines behind the operations above, built without being started.
  Engine::Routine WaitForSecond(float time, Action Callback, bool isRealtime);
  Engine::Routine DelayTillNextFrame(Action Callback);
  Engine::Routine DoAsync(std::vector<Action> Process, Action Callback);
  Engine::Routine WaitTillReady(Predicate Checker, Action Callback);
};

}  // namespace Halvex::Framework::Core
