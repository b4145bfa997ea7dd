#pragma once
// The session rules on the device clock. A session starts one frame after the analytics
// manager's Init; play time is counted every frame while the application runs and saved at
// every pause; a resume after 30 minutes or more away starts a new session.
#include <cstdint>

namespace Halvex::Framework::Analytic {

class AnalyticProgress;
class AnalyticTracker;
class AnalyticUpdater;

class AnalyticSession {
 public:
  /// Away this long or longer, a resume starts a new session.
  static constexpr std::int64_t NEW_SESSION_MILLISECONDS = 1800000;

  /// Keeps the three and binds the updater's frame, pause and resume relays.
  void Init(AnalyticProgress& progress, AnalyticUpdater& updater, AnalyticTracker& tracker);
  /// First play or version update, the app start, then the first session.
  void InitSession();
  void StartSession();
  void UpdateSession();
  void PauseSession();
  void ResumeSession();
  /// The day index since install of now differs from that of the last session start.
  bool IsSessionOnNewDay() const;
  static std::int64_t GetCurrentTime();

 private:
  AnalyticProgress* _progress = nullptr;
  AnalyticUpdater* _updater = nullptr;
  AnalyticTracker* _tracker = nullptr;
  std::int64_t _currentTime = 0;
  std::int64_t _lastSessionTimestamp = 0;
  std::int64_t _sessionDuration = 0;
  bool _shouldUpdateSession = false;
  bool _isFirstSession = false;
  // The first play's duration event goes out once; later pauses report plain durations.
  bool _firstDurationSent = false;
};

}  // namespace Halvex::Framework::Analytic
