/*
 * Drives the session from the updater's callbacks, writing figures to the progress record and
 * reporting through the tracker. Init must come first, since the other steps use the pointers it
 * keeps; InitSession then reports the launch and opens the first session. One flag tells whether
 * time is being counted: StartSession and ResumeSession set it, PauseSession clears it. The last
 * timestamp is both the start of the next time step and the measure of how long the application
 * was away.
 */
#include "Framework/Package/Analytic/AnalyticSession.h"

#include "Framework/Package/Analytic/AnalyticProgress.h"
#include "Framework/Package/Analytic/AnalyticTracker.h"
#include "Framework/Package/Analytic/AnalyticUpdater.h"
#include "Framework/Package/Core/GeneralUtility.h"

namespace Halvex::Framework::Analytic {

void AnalyticSession::Init(AnalyticProgress& progress, AnalyticUpdater& updater, AnalyticTracker& tracker) {
  _progress = &progress;
  _updater = &updater;
  _tracker = &tracker;
  // The callbacks hold a bare this, so the session must live as long as the updater can call them.
  _updater->Init([this] { UpdateSession(); }, [this] { PauseSession(); }, [this] { ResumeSession(); });
}

std::int64_t AnalyticSession::GetCurrentTime() { return Core::GeneralUtility::GetCurrentDeviceTime(); }

void AnalyticSession::InitSession() {
  if (_progress->CheckFirstPlay()) {
    _isFirstSession = true;
    _tracker->TrackFirstSession();
  } else {
    _isFirstSession = false;
    if (_progress->CheckUpdateVersion()) _tracker->TrackUpdateVersion();
  }
  // Sent before StartSession, while the record still holds the earlier session count, 0 on a first
  // play.
  _tracker->TrackAppStart();
  StartSession();
}

void AnalyticSession::StartSession() {
  // Read before the record moves its last play time to now.
  const bool newDay = IsSessionOnNewDay();
  // Goes before the tracker calls, which read the raised count.
  _progress->StartSession();
  _tracker->TrackSessionStart(_progress->DaySinceInstall(), _progress->TotalSessionDuration(),
                              _progress->SessionCount());
  if (newDay) _tracker->TrackRetentionDay(_progress->DaySinceInstall());
  _lastSessionTimestamp = GetCurrentTime();
  _shouldUpdateSession = true;
}

void AnalyticSession::UpdateSession() {
  if (!_shouldUpdateSession) return;
  const std::int64_t now = GetCurrentTime();
  const std::int64_t elapsed = now - _lastSessionTimestamp;
  _currentTime = now;
  // Moved even when the step is negative, so counting goes on from the changed clock.
  _lastSessionTimestamp = now;
  _sessionDuration = elapsed;
  // A clock set back gives a negative step, which is not play time.
  if (elapsed >= 1) _progress->AddSessionDuration(elapsed, false);
}

void AnalyticSession::PauseSession() {
  // A second pause without a resume between has nothing to count or report.
  if (!_shouldUpdateSession) return;
  // Counts the time since the last frame; with the flag already cleared it would return at once
  // and that time would be lost.
  UpdateSession();
  _shouldUpdateSession = false;
  _progress->Save();
  const bool first = _isFirstSession && !_firstDurationSent;
  if (first) _firstDurationSent = true;
  _tracker->TrackSessionDuration(first);
}

void AnalyticSession::ResumeSession() {
  // A resume before this process's first session started (or twice in a row) changes nothing.
  if (_progress == nullptr || _shouldUpdateSession || _lastSessionTimestamp == 0) return;
  // Away 1,799,999 ms the old session goes on; at 1,800,000 ms a new one starts.
  if (GetCurrentTime() - _lastSessionTimestamp >= NEW_SESSION_MILLISECONDS) {
    StartSession();
    return;
  }
  // Restarting the step here keeps the time away out of the play time.
  _lastSessionTimestamp = GetCurrentTime();
  _shouldUpdateSession = true;
}

bool AnalyticSession::IsSessionOnNewDay() const {
  const std::int64_t install = _progress->InstallTimeStamp();
  const std::int64_t last = _progress->LastPlayTime();
  // On a first play the last play time is still 0, so the first session counts as a new day and
  // day 0 can be reported.
  if (last < install) return true;
  // Days run from the moment of install, not from midnight: last play at hour 23 and now at hour
  // 25 are days 0 and 1.
  const auto lastDay = static_cast<std::int32_t>((last - install) / AnalyticProgress::DAY);
  const auto nowDay = static_cast<std::int32_t>((GetCurrentTime() - install) / AnalyticProgress::DAY);
  return lastDay != nowDay;
}

}  // namespace Halvex::Framework::Analytic
