#pragma once
// The package's own session and retention events and session user properties, all gated by the
// settings' default-events switch and named by the event format.
#include <cstdint>
#include <vector>

#include "Framework/Package/Analytic/Config/AnalyticConfig.h"

namespace Halvex::Framework::Analytic {

class AnalyticTracker {
 public:
  static constexpr const char* SESSION_EVENT = "qvr.session.";
  static constexpr const char* RETENTION_EVENT = "qvr.retention.";
  static constexpr const char* PROPERTIES_HEADER = "qvr.";

  /// Days since install that send a retention event.
  const std::vector<int> RETENTION_DAY{0, 1, 3, 7, 14, 30, 45, 60, 90};
  /// Session counts that send a count event.
  const std::vector<int> SESSION_COUNT{1, 2, 3, 4, 5, 7, 10, 15, 20, 25, 30, 60, 90, 120, 180, 360};

  explicit AnalyticTracker(const Config::AnalyticConfig& config) : _config(&config) {}

  void TrackFirstSession();
  void TrackUpdateVersion();
  void TrackAppStart();
  /// BigQuery: "qvr.session" and the session properties; Default: "qvr.session.count.<n>" for
  /// the listed counts. `totalSessionDuration` in seconds.
  void TrackSessionStart(int daySinceInstall, std::int64_t totalSessionDuration, int sessionCount);
  void TrackRetentionDay(int daySinceInstall);
  /// "qvr.session.firstDuration" for the first session, else "qvr.session.duration".
  void TrackSessionDuration(bool isFirstSession);
  void SendSessionProperties(int daySinceInstall, std::int64_t totalSessionDuration, int sessionCount);

 private:
  bool Sends() const { return _config->sendBrimlockDefaultEvent; }
  bool SendsDefault() const { return Sends() && _config->activeEventFormat == AnalyticEventFormat::Default; }

  const Config::AnalyticConfig* _config;
};

}  // namespace Halvex::Framework::Analytic
