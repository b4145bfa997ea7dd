/*
 * Runs a countdown as a routine that measures the time left against a fixed end point on the
 * trusted clock. Start passes the routine a shared pointer to the timer, and Stop only sets flags
 * that the routine notices at its next step.
 */
#include "Framework/Package/Time/Timer.h"

#include <stdexcept>
#include <string>

#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/SaturatingMath.h"
#include "Framework/Package/Time/TimeUtil.h"

namespace Halvex::Framework::Time {

Timer::Timer(TimeUnit unit, float value, const TimeSynchronizer* sync)
    : _sync(sync), _interval(GetMiliSeconds(unit, value)), _time(_interval) {}

std::int64_t Timer::GetMiliSeconds(TimeUnit unit, float value) {
  return value == 0.0f ? 0 : TimeUtil::GetMiliSeconds(unit, value);
}

void Timer::Start() {
  if (_state != TimerState::Ready) return;
  std::shared_ptr<Timer> self = weak_from_this().lock();
  if (!self) throw std::logic_error("Timer::Start: the timer must be owned by a shared_ptr");
  Core::GeneralCoroutine::StartCoroutine(CountDown(std::move(self)));
}

void Timer::Stop() {
  // Leaving Ready also keeps a timer that was never started from starting later.
  SetState(TimerState::Off);
  IsEnabled = false;
}

std::chrono::seconds Timer::TimeRemaining() const { return Core::GeneralUtility::ConvertMillisecondToTimeSpan(_time); }

std::chrono::seconds Timer::TimeElpased() const {
  return Core::GeneralUtility::ConvertMillisecondToTimeSpan(SubtractSaturated(_interval, _time));
}

float Timer::Progress() const {
  if (_interval == 0) return 0.0f;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(TimeElpased());
  return static_cast<float>(static_cast<double>(elapsed.count()) / static_cast<double>(_interval));
}

Engine::Routine Timer::CountDown(std::shared_ptr<Timer> self) {
  Timer& timer = *self;
  timer.SetState(TimerState::Ticking);
  // Starting at 1000000 with 5000 to run, the end is 1005000; waking at 1001300 leaves 3700, so
  // late wake-ups do not add up.
  timer._offTime = AddSaturated(timer.ReadNow(), timer._time);
  std::int64_t remaining = timer._time;
  while (true) {
    // A length of zero or less ends here on the first pass, without raising OnCountDown.
    if (remaining <= 0) {
      timer._time = 0;
      if (timer.IsEnabled) {
        timer._elapsed.Invoke();
        // The state stays Ticking during the Elapsed handlers and until the next frame, unless a
        // handler calls Stop.
        co_await Engine::NextFrame();
      }
      break;
    }
    if (!timer.IsEnabled) {
      timer._time = 0;
      break;
    }
    timer._onCountDown.Invoke();
    co_await Engine::WaitForSeconds(1.0f);
    timer._time = SubtractSaturated(timer._offTime, timer.ReadNow());
    remaining = timer._time;
  }
  timer.SetState(TimerState::Off);
}

void Timer::SetState(TimerState state) {
  if (state == _state) return;
  _state = state;
  Core::QVR::Log(Core::PackageType::Time, "Timer State changed to " + Core::StringFormat::ToText(state));
}

}  // namespace Halvex::Framework::Time
