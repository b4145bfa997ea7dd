/*
 * Puts the count into a payload, has the shared analytics manager initialise itself and then sends
 * the event, so a caller needs no set-up beforehand.
 */
#include "Framework/Package/Error/ErrorTracker.h"

#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Error {

void ErrorTracker::TrackError(int errorCount) {
  Analytic::EventPayload payload;
  payload.Add("errorCount", errorCount);
  Analytic::AnalyticManager& analytic = Core::QVR::Analytic();
  analytic.Init();
  analytic.TrackEvent(TRACK_EVENT, payload);
}

}  // namespace Halvex::Framework::Error
