#pragma once
// A one-shot countdown on the trusted clock. Made by TimeManager::CreateTimer and owned through
// a shared_ptr: a running countdown keeps its timer alive until it ends.
//
// Once started it raises OnCountDown at once and then about once a second of scaled game time,
// and Elapsed once, at the first of those steps at which the trusted time has reached its end.
// The remaining time changes only at those steps, and stands still while the clock is frozen.
#include <chrono>
#include <cstdint>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Framework/Package/Time/TimeSynchronizer.h"
#include "Framework/Package/Time/TimeUnit.h"
#include "Framework/Package/Time/TimerState.h"

namespace Halvex::Framework::Time {

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  /// Without a clock (`sync` null) the timer reads the time as 0 and never ends.
  Timer(TimeUnit unit, float value, const TimeSynchronizer* sync);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  Engine::Event<>& OnCountDown() { return _onCountDown; }
  Engine::Event<>& Elapsed() { return _elapsed; }

  /// Cleared by Stop; a running countdown then raises nothing more.
  bool IsEnabled = true;

  /// Starts the countdown on the task host; only from Ready, so a timer runs at most once.
  /// Throws std::logic_error for a timer that no shared_ptr owns.
  void Start();
  /// Off at once, for good; a running countdown ends at its next step with no time remaining.
  void Stop();

  /// The remaining time in whole seconds, halves to the even second.
  std::chrono::seconds TimeRemaining() const;
  std::chrono::seconds TimeElpased() const;
  /// Elapsed share of the whole length, in whole-second steps; 0 for a timer of no length.
  float Progress() const;
  TimerState State() const { return _state; }

  static std::int64_t GetMiliSeconds(TimeUnit unit, float value);

 private:
  static Engine::Routine CountDown(std::shared_ptr<Timer> self);
  void SetState(TimerState state);
  std::int64_t ReadNow() const { return _sync != nullptr ? _sync->Now() : 0; }

  Engine::Event<> _onCountDown;
  Engine::Event<> _elapsed;
  TimerState _state = TimerState::Ready;
  const TimeSynchronizer* _sync;
  std::int64_t _interval;
  std::int64_t _time;
  std::int64_t _offTime = 0;
};

}  // namespace Halvex::Framework::Time
