/*
 * Sends sample analytics from a debug tab: custom events, user properties, a player id and one
 * chosen vendor record. Start fetches the manager and registers the controls, and the buttons then
 * call the send methods, which are public and can also be called directly once Start has run. The
 * dropdown keeps its choice in defaultEvent, and DefaultRecord turns that choice into a filled
 * record or into nothing. Numeric test values are mostly drawn at random for each send.
 */
#include "Framework/Sample/Analytic/AnalyticExample.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Analytic/Item/VendorParam.h"
#include "Framework/Package/Analytic/UserProperties.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Analytic::Example {

namespace {

using Core::QVR;
using Item::VendorEvent;
using Item::VendorParam;

/// The option texts of the default-event dropdown, in value order.
const std::vector<std::string>& VendorEventNames() {
  // The dropdown handler casts a position in this list straight to VendorEvent, so the texts must
  // stay in the order of the enum's values, starting at 0 and without gaps. A new enumerator needs
  // its text at the matching place. The list is built on the first call and shared afterwards,
  // which is why a reference can be returned.
  static const std::vector<std::string> names = {
      "ScreenViewed",   "SetGameVersion", "SetPlayerLevel", "SetPlayerXp",     "SetServerSessionId",
      "SetCustomHeaderParam", "RecordError", "StartCheckPoint", "EndCheckPoint", "SetDrelkCid",
      "SetOptOut",      "AFPurchase",     "ValidateAndSendInAppPurchase"};
  return names;
}

int RandomInt() { return Engine::Random::Range(0, 100); }
float RandomFloat() { return Engine::Random::Range(0.0f, 100.0f); }

/// The record for `event`; none for the two attribution records, which the sample never sends.
std::optional<VendorParam> DefaultRecord(VendorEvent event) {
  // There is no default label, so a compiler with switch warnings on can point out an enumerator
  // that was added without a case here.
  switch (event) {
    case VendorEvent::ScreenViewed: return VendorParam::SendScreenViewed("QVRExample");
    case VendorEvent::SetGameVersion: return VendorParam::SendSetGameVersion("2.5.0.0.0");
    case VendorEvent::SetPlayerLevel: return VendorParam::SendSetPlayerLevel(3);
    case VendorEvent::SetPlayerXp: return VendorParam::SendSetPlayerXp(94000);
    case VendorEvent::SetServerSessionId:
      return VendorParam::SendSetSetServerSessionId("a3c81f2b-7e64-4b90-8d1a-6c2e0f47b935");
    // The value is drawn again for each record built, so repeated sends can carry different
    // numbers.
    case VendorEvent::SetCustomHeaderParam: return VendorParam::SendSetCustomHeader("testInteger", RandomInt());
    case VendorEvent::RecordError: return VendorParam::SendRecordError("404", "Not found");
    case VendorEvent::StartCheckPoint: return VendorParam::SendStartCheckPoint("test_start");
    case VendorEvent::EndCheckPoint: return VendorParam::SendEndCheckPoint("test_start");
    case VendorEvent::SetDrelkCid: return VendorParam::SendSetDrelkCampaignId("test_campaign");
    case VendorEvent::SetOptOut: return VendorParam::SendSetOptOut(false);
    // Both leave the switch and reach the empty result, which makes SendDefaultEvent send nothing
    // for them.
    case VendorEvent::AFPurchase:
    case VendorEvent::ValidateAndSendInAppPurchase: break;
  }
  return std::nullopt;
}

}  // namespace

void AnalyticExample::Start() {
  // Set before the controls exist, because their callbacks and the send methods use the pointer
  // without checking it.
  analytic = &QVR::Analytic();
  InitDebug();
}

void AnalyticExample::InitDebug() {
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", TAB, [this] { analytic->Init(); });
  debug.AddButton("Launch", TAB, [this] {
    analytic->Launch({{"c_id", 1903839193}, {"is_refreshed", false}, {"extra_raw_params", "json string"}});
  });
  debug.AddButton("Send Event", TAB, [this] { SendTrackEvent(); });
  debug.AddButton("Send User Properties", TAB, [this] { SendUserProperties(); });
  debug.AddButton("Set Player Id", TAB, [this] { analytic->SetPlayerId("34223465454"); });
  debug.AddDropdown(
      "Default Event", TAB, [this] { return static_cast<int>(defaultEvent); },
      [this](int index) {
        // The check guards the cast: with the 13 texts above, 0 to 12 are accepted, and 13 or -1
        // keeps the earlier choice.
        if (index >= 0 && index < static_cast<int>(VendorEventNames().size())) defaultEvent = static_cast<VendorEvent>(index);
      },
      VendorEventNames());
  debug.AddButton("Send Default Event", TAB, [this] { SendDefaultEvent(); });
}

void AnalyticExample::SendTrackEvent() {
  EventPayload payload;
  payload.Add("testInteger", RandomInt());
  // The cast decides the type handed to Add. Without it this would be another int, and the double
  // below would be a second float, so the event would no longer exercise those types.
  payload.Add("testLong", static_cast<std::int64_t>(RandomInt()));
  payload.Add("testDouble", static_cast<double>(RandomFloat()));
  payload.Add("testFloat", RandomFloat());
  payload.Add("tesEnum", TestAnalyic::PANJANG_TEXT_SEKALI_BRO);
  analytic->TrackEvent("example.player.tap", payload);
  // A fresh payload keeps the entries of the first event out of the second.
  EventPayload second;
  second.Add("tapLotSeg", "TestTextnyaPanjangBroSuperSekali");
  analytic->TrackEvent("example.satu.dua.tiga", second);
}

void AnalyticExample::SendUserProperties() {
  UserProperties properties;
  properties.Add("propertyInt", RandomInt());
  properties.Add("propertyFloat", RandomFloat());
  properties.Add("propertyString", "Test Property Value");
  analytic->TrackUserProperties(properties);
}

// The record exists only inside the condition, and an empty one skips the send, so choosing
// AFPurchase and pressing the button has no effect.
void AnalyticExample::SendDefaultEvent() {
  if (std::optional<VendorParam> record = DefaultRecord(defaultEvent)) analytic->SendVendorEvent(*record);
}

}  // namespace Halvex::Framework::Analytic::Example
