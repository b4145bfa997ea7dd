#pragma once
// Saving must never stop the frame. A save that fails (a full disk, a file-size limit, another
// program holding the store) is logged once, the next attempt waits a delay that doubles up to a
// minute, and the player sees a notice until a save succeeds. The progress stays whole in memory
// meanwhile, so the first save that succeeds writes all of it.
#include <exception>
#include <string>

namespace Halvex::Vadozu::Pyrel::UserData {

class SaveRetry {
 public:
  /// Seconds (unscaled game time) before the attempt after a first failure.
  static constexpr double FIRST_DELAY = 5.0;
  /// The delay doubles after each failure up to this many seconds.
  static constexpr double LONGEST_DELAY = 60.0;

  /// Runs `write` unless a back-off is pending (`force` tries anyway: the player is leaving).
  /// True when it ran and succeeded; a failure is logged and never escapes.
  template <class Write>
  static bool Attempt(Write&& write, bool force = false) {
    if (!force && !Due()) return false;
    try {
      write();
    } catch (const std::exception& error) {
      Failed(error.what());
      return false;
    }
    Succeeded();
    return true;
  }

  /// Saves have failed and none has succeeded since: the notice shows.
  static bool Failing() { return failures_ > 0; }
  /// Failed attempts since the last success.
  static int Failures() { return failures_; }
  /// Seconds until the next attempt may run (0 when one may run now).
  static double SecondsToNextAttempt();
  /// Forgets failures (a new game in the same process).
  static void Reset();

 private:
  static bool Due();
  static void Failed(const std::string& reason);
  static void Succeeded();

  inline static int failures_ = 0;
  inline static double delay_ = 0;
  inline static double nextAttempt_ = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
