/*
 * Decides which session and retention events go out and under which names, then sends them through
 * the analytics manager. Both formats need the default-events switch. The Default format sends a
 * separate event for each milestone, while BigQuery sends a single session event followed by user
 * properties and skips the rest. No state is kept between calls, so the caller must see to it that
 * an event is not repeated.
 */
#include "Framework/Package/Analytic/AnalyticTracker.h"

#include <algorithm>
#include <string>

#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/UserProperties.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Analytic {

namespace {
// No payload is passed, so the manager makes a new one and the providers fill in its keys.
void Send(const std::string& name) { Core::QVR::Analytic().TrackEvent(name); }
bool Listed(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
}  // namespace

void AnalyticTracker::TrackFirstSession() {
  if (SendsDefault()) Send(std::string(SESSION_EVENT) + "firstPlay");
}

void AnalyticTracker::TrackUpdateVersion() {
  if (SendsDefault()) Send(std::string(SESSION_EVENT) + "updateVersion");
}

void AnalyticTracker::TrackAppStart() {
  if (SendsDefault()) Send(std::string(SESSION_EVENT) + "startApp");
}

void AnalyticTracker::TrackSessionStart(int daySinceInstall, std::int64_t totalSessionDuration, int sessionCount) {
  if (!Sends()) return;
  if (_config->activeEventFormat == AnalyticEventFormat::BigQuery) {
    Send("qvr.session");
    SendSessionProperties(daySinceInstall, totalSessionDuration, sessionCount);
    return;
  }
  // Session 5 sends "qvr.session.count.5"; session 6 is not in the list and sends nothing.
  if (Listed(SESSION_COUNT, sessionCount)) Send(std::string(SESSION_EVENT) + "count." + std::to_string(sessionCount));
}

void AnalyticTracker::TrackRetentionDay(int daySinceInstall) {
  // A missed day is not made up: a player back on day 4 after playing on day 2 sends nothing for
  // day 3.
  if (SendsDefault() && Listed(RETENTION_DAY, daySinceInstall)) {
    Send(std::string(RETENTION_EVENT) + "day." + std::to_string(daySinceInstall));
  }
}

void AnalyticTracker::TrackSessionDuration(bool isFirstSession) {
  if (SendsDefault()) Send(std::string(SESSION_EVENT) + (isFirstSession ? "firstDuration" : "duration"));
}

void AnalyticTracker::SendSessionProperties(int daySinceInstall, std::int64_t totalSessionDuration, int sessionCount) {
  if (!Sends()) return;
  UserProperties properties;
  properties.Add(std::string(PROPERTIES_HEADER) + "daySinceInstall", daySinceInstall);
  properties.Add(std::string(PROPERTIES_HEADER) + "totalSessionDuration", totalSessionDuration);
  properties.Add(std::string(PROPERTIES_HEADER) + "sessionCount", sessionCount);
  // Vendors can receive the properties only once the manager has started them.
  Core::QVR::Analytic().Init();
  Core::QVR::Analytic().TrackUserProperties(properties);
}

}  // namespace Halvex::Framework::Analytic
