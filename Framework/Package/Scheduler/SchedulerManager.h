#pragma once
// Schedules callbacks on the "Scheduler Updater" object (QVR::Scheduler()). Unlike the task
// host, frame-relative steps call back at the end of the current frame, and a condition that
// already holds calls back at once. Every scheduling call logs its callback under the schedule
// name it is given, or under the operation's own name when that is empty. A null callback is
// refused with std::invalid_argument before anything is scheduled.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Time/TimeUnit.h"
#include "Framework/Package/Time/Timer.h"

namespace Halvex::Framework::Scheduler {

class SchedulerManager : public Core::BaseManager<SchedulerManager> {
 public:
  using Action = std::function<void()>;
  using Predicate = std::function<bool()>;

  enum class ScheduleType {
    WaitForSeconds = 0,
    CallNextFrame = 1,
    AsyncProcess = 2,
    WaitUntilReady = 3,
    WaitForTimer = 4,
  };

  /// The name logged for a schedule without a name of its own ("Wait For Seconds", ...).
  static std::string_view ScheduleName(ScheduleType type);

  SchedulerManager() = default;

  /// Calls back once after `time` seconds of real time (isRealtime) or of scaled game time.
  Engine::RoutineHandle WaitForSeconds(float time, Action Callback, bool isRealtime, std::string_view schedulerName);
  /// Calls back at the end of the current frame (of the next one when called after it).
  Engine::RoutineHandle CallNextFrame(Action Callback, std::string_view schedulerName);
  /// Runs every action now, in order, then calls back at the end of the frame; a failing
  /// action stops the rest, the callback included.
  Engine::RoutineHandle AsyncProcess(std::vector<Action> Process, Action Callback, std::string_view schedulerName);
  /// Calls back now, returning no handle, when `Checker` holds; otherwise tests it once a
  /// frame and calls back at the end of the frame in which it holds.
  Engine::RoutineHandle WaitUntilReady(Predicate Checker, Action Callback, std::string_view schedulerName);
  /// Creates a timer of QVR::Time() for unit and amount, hands it out through `timer`, and
  /// waits for it as the next form does.
  Engine::RoutineHandle WaitForTimer(Time::TimeUnit unit, float value, Action Callback,
                                     std::shared_ptr<Time::Timer>& timer, std::string_view schedulerName);
  /// Starts the timer and calls back at the end of the first frame after it elapsed. A timer
  /// that is stopped first ends the wait without calling back.
  Engine::RoutineHandle WaitForTimer(std::shared_ptr<Time::Timer> timer, Action Callback,
                                     std::string_view schedulerName);

  Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
  void StopCoroutine(Engine::RoutineHandle routine);
  void StopAllCoroutines();

  // The routines behind the operations above, built without being started.
  Engine::Routine WaitForSecond(float time, Action Callback, bool isRealtime);
  Engine::Routine DelayTillNextFrame(Action Callback);
  Engine::Routine DoAsync(std::vector<Action> Process, Action Callback);
  Engine::Routine WaitTillReady(Predicate Checker, Action Callback);

 private:
  void LogMethodScheduled(const Action& Callback, ScheduleType type, std::string_view schedulerName);
};

}  // namespace Halvex::Framework::Scheduler
