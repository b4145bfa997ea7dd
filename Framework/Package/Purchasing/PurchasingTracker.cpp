/*
 * Reports purchasing steps in two ways: a log line, written whatever the settings say, and
 * analytics events, sent by the Track methods for start-up and purchases only when the settings
 * switch is on. The analytics manager's event format then decides the shape: the default one puts
 * the step in the event name, the other puts it in a payload.
 */
#include "Framework/Package/Purchasing/PurchasingTracker.h"

#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Purchasing {

using Core::StringFormat;

namespace {
void Log(const std::string& message) { Core::QVR::Log(Core::PackageType::Purchasing, message); }
}  // namespace

void PurchasingTracker::Init(const Config::PurchasingConfig& config, PurchasingProgress& progress) {
  _purchasingConfig = &config;
  _progress = &progress;
  Core::QVR::Analytic().Init();
}

void PurchasingTracker::TrackInitialize(PurchasingProcess process, const std::vector<PurchasingItem*>& items,
                                        const std::string& message) {
  Log("Tracking Purchasing " + StringFormat::ToText(process) + (message.empty() ? "" : " : " + message));
  for (const PurchasingItem* item : items) {
    Log("Item " + item->Definition().IapID() + " " + item->Metadata().PriceString());
  }
  // Start-up steps have an event in the default format only; in the other format the log lines
  // above are all that is produced.
  if (!Enabled() || !Core::QVR::Analytic().IsDefaultEvent()) return;
  Core::QVR::Analytic().TrackEvent(std::string(TRACK_EVENT) + StringFormat::ToText(process));
}

void PurchasingTracker::TrackPurchase(PurchasingProcess process, const PurchasingItem* item,
                                      const std::string& message) {
  // A null item is allowed: the id is then empty in the log, and the payload built below carries
  // no "iapID".
  const std::string id = item != nullptr ? item->Definition().IapID() : std::string();
  Log("Tracking Purchasing " + StringFormat::ToText(process) + " " + id + (message.empty() ? "" : " : " + message));
  if (!Enabled()) return;
  Analytic::AnalyticManager& analytic = Core::QVR::Analytic();
  if (analytic.IsDefaultEvent()) {
    analytic.TrackEvent(std::string(TRACK_EVENT) + StringFormat::ToText(process));
    // One event is enough here, as its name already holds the step; it does not carry the product
    // id.
    return;
  }
  // In the other format the product id and the step travel in two separate events, the id first.
  TrackPurchaseCount(item);
  analytic.TrackEvent(std::string(TRACK_EVENT) + "process", GetPurchasingProcessPayload(process));
}

void PurchasingTracker::Track(PurchasingProcess process) { Log("Tracking Purchasing " + StringFormat::ToText(process)); }

// Sends without looking at the settings switch; TrackPurchase has checked it before calling.
void PurchasingTracker::TrackPurchaseCount(const PurchasingItem* item) {
  Analytic::EventPayload payload;
  if (item != nullptr) payload.Add("iapID", item->Definition().IapID());
  Core::QVR::Analytic().TrackEvent(std::string(TRACK_EVENT) + "purchase", payload);
}

Analytic::EventPayload PurchasingTracker::GetPurchasingProcessPayload(PurchasingProcess process) {
  Analytic::EventPayload payload;
  payload.Add("iapProcess", process);
  return payload;
}

}  // namespace Halvex::Framework::Purchasing
