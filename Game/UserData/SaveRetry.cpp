/*
 * Keeps the back-off state that all saves share: a failure sets the time before which an unforced
 * attempt is refused, and a success clears the state.
 */
#include "Game/UserData/SaveRetry.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Halvex::Vadozu::Pyrel::UserData {

namespace {

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", seconds);
  return text;
}

}  // namespace

bool SaveRetry::Due() { return failures_ == 0 || Engine::Time::UnscaledTime() >= nextAttempt_; }

double SaveRetry::SecondsToNextAttempt() {
  return failures_ == 0 ? 0.0 : std::max(0.0, nextAttempt_ - Engine::Time::UnscaledTime());
}

void SaveRetry::Reset() {
  failures_ = 0;
  delay_ = 0;
  nextAttempt_ = 0;
}

void SaveRetry::Failed(const std::string& reason) {
  // Failures in a row wait 5, 10, 20, 40, 60 and again 60 s. The test reads failures_ before it is
  // raised below; without the first case delay_ would start at 0 and doubling would keep it there.
  delay_ = failures_ == 0 ? FIRST_DELAY : std::min(delay_ * 2.0, LONGEST_DELAY);
  ++failures_;
  nextAttempt_ = Engine::Time::UnscaledTime() + delay_;
  // An error line, not an exception: the error service would stop the game for each one.
  Engine::Log::Error("Saving the progress failed (attempt " + std::to_string(failures_) +
                     "); the game goes on and tries again in " + Seconds(delay_) + " s: " + reason);
}

void SaveRetry::Succeeded() {
  if (failures_ > 0) {
    Engine::Log::Info("Saving the progress works again after " + std::to_string(failures_) + " failed attempts");
  }
  Reset();
}

}  // namespace Halvex::Vadozu::Pyrel::UserData
