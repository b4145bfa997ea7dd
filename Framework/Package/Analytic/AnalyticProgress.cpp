#include "Framework/Package/Analytic/AnalyticProgress.h"

#include "Framework/Package/Core/GeneralUtility.h"

namespace Halvex::Framework::Analytic {

int AnalyticProgress::DaySinceInstall() const {
  return static_cast<int>((Core::GeneralUtility::GetCurrentDeviceTime() - _installTimestamp) / DAY);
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
