/*
 * Builds the share event's payload from the current count and an optional source, and sends it
 * only when both the package's setting and the analytics manager's default-event switch are on.
 */
#include "Framework/Package/Share/ShareTracker.h"

#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Share/Config/ShareConfig.h"
#include "Framework/Package/Share/ShareProgress.h"

namespace Halvex::Framework::Share {

void ShareTracker::TrackShare(const std::string& shareSource) {
  // Both pointers stay null until Init is called.
  if (_config == nullptr || _progress == nullptr) return;
  Analytic::EventPayload payload;
  payload.Add("shareCount", _progress->ShareCount());
  if (!shareSource.empty()) payload.Add("shareSource", shareSource);
  Analytic::AnalyticManager& analytics = Analytic::AnalyticManager::Instance();
  if (!_config->enableDefaultAnalyticEvent || !analytics.IsDefaultEvent()) return;
  analytics.Init();
  analytics.TrackEvent(TRACK_EVENT, payload);
}

}  // namespace Halvex::Framework::Share
