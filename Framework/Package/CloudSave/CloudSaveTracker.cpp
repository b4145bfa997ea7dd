/*
 * Listens to the manager's bind event and sends one analytics event for each change it hears.
 */
#include "Framework/Package/CloudSave/CloudSaveTracker.h"

#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::CloudSave {

std::string CloudSaveTracker::AccountName(CloudSaveBind bind) {
  switch (bind) {
    case CloudSaveBind::BindToDevice: return "device";
    case CloudSaveBind::BindToGooglePlay: return "google";
    case CloudSaveBind::BindToFacebook: return "facebook";
    case CloudSaveBind::BindToHalvex: return "halvex";
  }
  return "";
}

void CloudSaveTracker::Init(CloudSaveManager& manager) {
  // The lambda holds this, so the tracker must stay in place while the subscription is active.
  subscription_ = manager.OnBindStateChanged().Add([this](CloudSaveBind bind, bool isBound) { OnBindStateChanged(bind, isBound); });
  Core::QVR::Analytic().Init();
}

void CloudSaveTracker::OnBindStateChanged(CloudSaveBind bind, bool isBound) {
  // The std::string conversion makes the additions join text; binding Google Play gives
  // "qvr.cloud.bind.google".
  Core::QVR::Analytic().TrackEvent(std::string(TRACK_EVENT) + (isBound ? "bind." : "unbind.") + AccountName(bind));
}

}  // namespace Halvex::Framework::CloudSave
