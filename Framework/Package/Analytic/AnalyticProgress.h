#pragma once
// The analytics package's install and session record, kept under "_AnalyticProgress_" and
// carried in the cloud-save snapshot. It is also the first payload provider of every event.
#include <cstdint>
#include <string>

#include "Framework/Package/Analytic/Config/AnalyticConfig.h"
#include "Framework/Package/Analytic/IPayloadProvider.h"
#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::Analytic {

class AnalyticProgress : public Core::Progress<AnalyticProgress>, public IPayloadProvider {
 public:
  /// Prefix of the package's user-property keys.
  static constexpr const char* HEADER = "qvr.";
  static constexpr std::int64_t DAY = 86400000;

  /// Without settings: the package's analytics count as off.
  AnalyticProgress() = default;
  explicit AnalyticProgress(const Config::AnalyticConfig& config) : _config(&config) {}

  std::string KEYWORD() const override { return "_AnalyticProgress_"; }
  bool SyncWithCloudSave() const override { return true; }

  const std::string& InstallVersion() const { return _installVersion; }
  const std::string& CurrentVersion() const { return _currentversion; }
  std::int64_t InstallTimeStamp() const { return _installTimestamp; }
  int SessionCount() const { return _sessionCount; }
  std::int64_t LastPlayTime() const { return _lastPlayTime; }
  /// Whole seconds.
  std::int64_t TotalSessionDuration() const { return _totalSessionDuration / 1000; }
  /// Whole seconds.
  std::int64_t CurrentSessionDuration() const { return _currentSessionDuration / 1000; }
  /// Whole days from the install to the device's now, truncated toward zero.
  int DaySinceInstall() const;

  /// On the first play ever: both versions take the build version and the install time is now.
  /// Nothing is saved here.
  bool CheckFirstPlay();
  /// The build version differs from the latest session's: it is taken.
  bool CheckUpdateVersion();
  /// Count + 1, current duration 0, last play now; saves, then pushes the user properties.
  void StartSession();
  /// With the default events on: "qvr.deviceID", "qvr.installVersion" (Default format only),
  /// "qvr.daySinceInstall", "qvr.sessionCount" and "qvr.totalSessionDuration".
  void UpdateUserProperties();
  /// Adds to the total and the current session's play time.
  void AddSessionDuration(std::int64_t miliseconds, bool shouldSave);

  /// With the default events on and the Default format: "daySinceInstall", "sessionCount",
  /// "totalSessionDuration", "currentSessionDuration" and "currentVersion"; nothing otherwise.
  void PopulatePayload(EventPayload& payload) override;

  template <class V>
  void Reflect(V& v) {
    v("_installVersion", _installVersion);
    v("_currentversion", _currentversion);
    v("_installTimestamp", _installTimestamp);
    v("_sessionCount", _sessionCount);
    v("_totalSessionDuration", _totalSessionDuration);
    v("_currentSessionDuration", _currentSessionDuration);
    v("_lastPlayTime", _lastPlayTime);
  }

 private:
  std::string _installVersion;
  std::string _currentversion;
  std::int64_t _installTimestamp = 0;
  int _sessionCount = 0;
  std::int64_t _totalSessionDuration = 0;
  std::int64_t _currentSessionDuration = 0;
  std::int64_t _lastPlayTime = 0;
  const Config::AnalyticConfig* _config = nullptr;
};

}  // namespace Halvex::Framework::Analytic
