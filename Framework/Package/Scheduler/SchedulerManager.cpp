/*
 * Turns delays, conditions and timers into routines that run on the one ScheduleUpdater object and
 * end in a callback. The scheduling calls check and log the callback, then hand a routine to
 * StartCoroutine. Callbacks and conditions are taken by value and moved into the routine, so the
 * caller's own copies need not outlive the call. As the routines share one host, StopAllCoroutines
 * ends the waits of every caller.
 */
#include "Framework/Package/Scheduler/SchedulerManager.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/StackTrace.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Scheduler/ScheduleUpdater.h"
#include "Framework/Package/Time/TimeManager.h"

namespace Halvex::Framework::Scheduler {

namespace {

using Core::PackageType;
using Core::QVR;

void RequireCallback(const SchedulerManager::Action& Callback) {
  if (!Callback) throw std::invalid_argument("SchedulerManager: the callback is null");
}

// The subscription lives in the routine, so a finished or stopped wait leaves the timer alone.
Engine::Routine WaitForElapsed(std::shared_ptr<Time::Timer> timer, std::shared_ptr<bool> elapsed,
                               Engine::Subscription subscription, SchedulerManager::Action Callback) {
  // A named condition: the compiler mishandles closures that are temporaries of co_await.
  std::function<bool()> settled = [timer, elapsed] { return *elapsed || timer->State() == Time::TimerState::Off; };
  co_await Engine::WaitUntil(std::move(settled));
  // The wait is settled either way; detaching before the callback means a timer started again
  // there no longer reaches this flag.
  subscription.Reset();
  // Off without the flag means the timer was stopped, so nothing is called.
  if (!*elapsed) co_return;
  co_await Engine::WaitForEndOfFrame();
  Callback();
}

}  // namespace

std::string_view SchedulerManager::ScheduleName(ScheduleType type) {
  switch (type) {
    case ScheduleType::WaitForSeconds: return "Wait For Seconds";
    case ScheduleType::CallNextFrame: return "Call Next Frame";
    case ScheduleType::AsyncProcess: return "Async Process";
    case ScheduleType::WaitUntilReady: return "Wait Until Ready";
    case ScheduleType::WaitForTimer: return "Wait Until Timer";
  }
  // Reached only by a value outside the enum; a default case would hide a missing name from the
  // compiler's switch warning.
  return "";
}

Engine::RoutineHandle SchedulerManager::WaitForSeconds(float time, Action Callback, bool isRealtime,
                                                       std::string_view schedulerName) {
  // Must precede the move on the next line: it throws on an empty callback and reads the type of
  // the callable inside.
  LogMethodScheduled(Callback, ScheduleType::WaitForSeconds, schedulerName);
  return StartCoroutine(WaitForSecond(time, std::move(Callback), isRealtime));
}

Engine::RoutineHandle SchedulerManager::CallNextFrame(Action Callback, std::string_view schedulerName) {
  LogMethodScheduled(Callback, ScheduleType::CallNextFrame, schedulerName);
  return StartCoroutine(DelayTillNextFrame(std::move(Callback)));
}

Engine::RoutineHandle SchedulerManager::AsyncProcess(std::vector<Action> Process, Action Callback,
                                                     std::string_view schedulerName) {
  LogMethodScheduled(Callback, ScheduleType::AsyncProcess, schedulerName);
  return StartCoroutine(DoAsync(std::move(Process), std::move(Callback)));
}

Engine::RoutineHandle SchedulerManager::WaitUntilReady(Predicate Checker, Action Callback,
                                                       std::string_view schedulerName) {
  LogMethodScheduled(Callback, ScheduleType::WaitUntilReady, schedulerName);
  // Tested before any routine exists, so a condition that already holds costs no frame; an empty
  // Checker throws std::bad_function_call here.
  if (Checker()) {
    Callback();
    return {};
  }
  return StartCoroutine(WaitTillReady(std::move(Checker), std::move(Callback)));
}

Engine::RoutineHandle SchedulerManager::WaitForTimer(Time::TimeUnit unit, float value, Action Callback,
                                                     std::shared_ptr<Time::Timer>& timer,
                                                     std::string_view schedulerName) {
  // Checked before the timer is created, so a refused call leaves the caller's pointer untouched.
  RequireCallback(Callback);
  timer = QVR::Time().CreateTimer(unit, value);
  return WaitForTimer(timer, std::move(Callback), schedulerName);
}

Engine::RoutineHandle SchedulerManager::WaitForTimer(std::shared_ptr<Time::Timer> timer, Action Callback,
                                                     std::string_view schedulerName) {
  // LogMethodScheduled would refuse an empty callback too, but only after the timer had been
  // started.
  RequireCallback(Callback);
  if (!timer) throw std::invalid_argument("SchedulerManager: the timer is null");
  auto elapsed = std::make_shared<bool>(false);
  // Attached before Start, so a timer that elapses at once is still noticed. The flag is shared
  // because the event and the routine both need it after this call returns.
  Engine::Subscription subscription = timer->Elapsed().Add([elapsed] { *elapsed = true; });
  timer->Start();
  LogMethodScheduled(Callback, ScheduleType::WaitForTimer, schedulerName);
  return StartCoroutine(WaitForElapsed(std::move(timer), std::move(elapsed), std::move(subscription), std::move(Callback)));
}

Engine::RoutineHandle SchedulerManager::StartCoroutine(Engine::Routine routine) {
  return ScheduleUpdater::Instance().StartCoroutine(std::move(routine));
}

void SchedulerManager::StopCoroutine(Engine::RoutineHandle routine) { ScheduleUpdater::Instance().StopCoroutine(routine); }

void SchedulerManager::StopAllCoroutines() { ScheduleUpdater::Instance().StopAllCoroutines(); }

Engine::Routine SchedulerManager::WaitForSecond(float time, Action Callback, bool isRealtime) {
  if (isRealtime) {
    co_await Engine::WaitForSecondsRealtime(time);
  } else {
    co_await Engine::WaitForSeconds(time);
  }
  // The routines are public and can be started without the check in the scheduling calls, so an
  // empty callback is tolerated here.
  if (Callback) Callback();
}

Engine::Routine SchedulerManager::DelayTillNextFrame(Action Callback) {
  co_await Engine::WaitForEndOfFrame();
  if (Callback) Callback();
}

Engine::Routine SchedulerManager::DoAsync(std::vector<Action> Process, Action Callback) {
  for (Action& action : Process) {
    // Empty actions are skipped, unlike an empty callback, which AsyncProcess refuses.
    if (action) action();
  }
  co_await Engine::WaitForEndOfFrame();
  if (Callback) Callback();
}

Engine::Routine SchedulerManager::WaitTillReady(Predicate Checker, Action Callback) {
  co_await Engine::WaitUntil(std::move(Checker));
  co_await Engine::WaitForEndOfFrame();
  if (Callback) Callback();
}

void SchedulerManager::LogMethodScheduled(const Action& Callback, ScheduleType type, std::string_view schedulerName) {
  // Comes first because target_type() of an empty std::function is void, which would log a
  // misleading name.
  RequireCallback(Callback);
  // With an empty schedulerName, a timer wait is logged as "Wait Until Timer".
  const std::string schedule(schedulerName.empty() ? ScheduleName(type) : schedulerName);
  // A callable has no method name of its own; its type names it. Closures are the anonymous
  // methods of C++.
  const std::string method = Engine::Demangle(Callback.target_type().name());
  // Changes only the log level; the callback is scheduled in either case.
  if (method.find("{lambda") != std::string::npos) {
    QVR::LogWarning(PackageType::Scheduler, "Anonymous Method " + method + " scheduled onto " + schedule);
  } else {
    QVR::Log(PackageType::Scheduler, "Method " + method + " scheduled onto " + schedule);
  }
}

}  // namespace Halvex::Framework::Scheduler
