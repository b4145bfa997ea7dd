/*
 * Keeps the install and session figures and turns them into event keys and user properties. At a
 * start, CheckFirstPlay or CheckUpdateVersion settles the versions, then StartSession counts the
 * session, saves and pushes the properties through the manager. Play time arrives in steps through
 * AddSessionDuration. Days are computed from the device clock when asked for, so they follow its
 * changes.
 */
#include "Framework/Package/Analytic/AnalyticProgress.h"

#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/UserProperties.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Analytic {

int AnalyticProgress::DaySinceInstall() const {
  // A day and a half after the install, 129,600,000 ms, gives 1; a device clock set to before the
  // install gives 0 or less.
  return static_cast<int>((Core::GeneralUtility::GetCurrentDeviceTime() - _installTimestamp) / DAY);
}

namespace {
std::string BuildVersion() {
  const Core::AppConfig* app = Core::AppConfig::Instance();
  return app != nullptr ? app->version.buildVersion : Core::GameVersion().buildVersion;
}
}  // namespace

bool AnalyticProgress::CheckFirstPlay() {
  // The empty install version is what marks a first play; once it is set, the install time stays
  // as it is.
  if (!_installVersion.empty()) return false;
  _installVersion = BuildVersion();
  // Equal versions keep CheckUpdateVersion from reporting an update until the build really
  // changes.
  _currentversion = _installVersion;
  _installTimestamp = Core::GeneralUtility::GetCurrentDeviceTime();
  return true;
}

bool AnalyticProgress::CheckUpdateVersion() {
  const std::string build = BuildVersion();
  if (_currentversion == build) return false;
  _currentversion = build;
  return true;
}

void AnalyticProgress::StartSession() {
  _currentSessionDuration = 0;
  _lastPlayTime = Core::GeneralUtility::GetCurrentDeviceTime();
  ++_sessionCount;
  Save();
  UpdateUserProperties();
}

void AnalyticProgress::UpdateUserProperties() {
  if (_config == nullptr || !_config->sendBrimlockDefaultEvent) return;
  UserProperties properties;
  properties.Add(std::string(HEADER) + "deviceID", Engine::DeviceBridge::DeviceId());
  if (_config->activeEventFormat == AnalyticEventFormat::Default) {
    properties.Add(std::string(HEADER) + "installVersion", _installVersion);
  }
  properties.Add(std::string(HEADER) + "daySinceInstall", DaySinceInstall());
  properties.Add(std::string(HEADER) + "sessionCount", _sessionCount);
  properties.Add(std::string(HEADER) + "totalSessionDuration", TotalSessionDuration());
  Core::QVR::Analytic().Init();
  Core::QVR::Analytic().TrackUserProperties(properties);
}

void AnalyticProgress::AddSessionDuration(std::int64_t miliseconds, bool shouldSave) {
  // Milliseconds are summed so that short frames are not lost: sixty steps of 16 ms make 960,
  // still 0 in the getters, and three more make 1,008, which reads as 1 second.
  _totalSessionDuration += miliseconds;
  _currentSessionDuration += miliseconds;
  if (shouldSave) Save();
}

void AnalyticProgress::PopulatePayload(EventPayload& payload) {
  if (_config == nullptr || !_config->sendBrimlockDefaultEvent ||
      _config->activeEventFormat != AnalyticEventFormat::Default)
    return;
  payload.Add("daySinceInstall", DaySinceInstall());
  payload.Add("sessionCount", _sessionCount);
  payload.Add("totalSessionDuration", TotalSessionDuration());
  payload.Add("currentSessionDuration", CurrentSessionDuration());
  payload.Add("currentVersion", _currentversion);
}

}  // namespace Halvex::Framework::Analytic
