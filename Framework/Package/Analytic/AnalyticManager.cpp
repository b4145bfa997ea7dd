/*
 * Starts the analytics vendors that the settings enable and passes events, user properties, items
 * and purchases on to them. Init must come first: it fills `vendorMap`, which the tracking calls
 * walk, so a call made before it reaches no vendor. Overloads without a vendor go to each entry;
 * those with one look it up through Find and send nothing when it is absent. Payload events are
 * first completed by the registered providers, the progress record among them. Init also builds
 * the session, which starts a frame later.
 */
#include "Framework/Package/Analytic/AnalyticManager.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Analytic/AnalyticDebug.h"
#include "Framework/Package/Analytic/AnalyticProgress.h"
#include "Framework/Package/Analytic/AnalyticSession.h"
#include "Framework/Package/Analytic/AnalyticTracker.h"
#include "Framework/Package/Analytic/AnalyticUpdater.h"
#include "Framework/Package/Analytic/Implementor/AnalyticVendor.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Analytic {

using Implementor::Vendor;

// Defined here because destroying the unique_ptr members needs their complete types, which this
// file includes.
AnalyticManager::AnalyticManager() = default;
AnalyticManager::~AnalyticManager() = default;

const Config::AnalyticConfig& AnalyticManager::LoadConfig() {
  if (const Config::AnalyticConfig* config = Config::AnalyticConfig::Instance()) return *config;
  // Every build ships the framework's copy, so this is a broken install: say so, go on with defaults.
  // Without settings nothing says which vendor may receive the player's data: every vendor stays off.
  Engine::Log::Error(std::string("Analytic settings not found at \"") + std::string(Config::AnalyticConfig::CUSTOM) +
                     "\" or \"" + std::string(Config::AnalyticConfig::DEFAULT) + "\"; every analytics vendor is off");
  // The fallback lives in a member, so the pointer Init takes to it stays valid after this
  // returns.
  Config::AnalyticConfig& fallback = fallbackConfig_.emplace();
  // The switches go off in both environments, so whichever one GetConfig picks, Init skips the
  // block.
  const Config::AnalyticGeneralConfig off{false, false, false};
  // A vendor block added to the settings must be added to this list too, or its default switches
  // would apply.
  for (Config::BaseAnalyticConfig* block :
       {&fallback.adjustAnalytic, &fallback.appsflyerAnalytic, &fallback.drelkAnalytic, &fallback.facebookAnalytic,
        &fallback.firebaseAnalytic, &fallback.gameAnalytic, &fallback.engineAnalytic}) {
    block->sandbox = off;
    block->production = off;
  }
  return fallback;
}

void AnalyticManager::Init() {
  if (_isInitialized) {
    Log(Core::PackageType::Analytic, "Analytic has been initialized");
    return;
  }
  // Set before the work below, so that a second call, even one made from inside a vendor's Init,
  // only logs.
  _isInitialized = true;
  _config = &LoadConfig();

  for (const auto& member : Implementor::kVendorMembers) {
    const Vendor vendor = member.value;
    const Config::BaseAnalyticConfig* block = Implementor::AnalyticVendor::GetVendorConfig(vendor, *_config);
    if (block == nullptr) continue;
    const Config::AnalyticGeneralConfig& environment = block->GetConfig();
    if (!environment.enableInitialize) continue;
    std::unique_ptr<Implementor::AnalyticImplementor> implementor =
        Implementor::AnalyticVendor::GetVendorImplementor(vendor);
    if (implementor == nullptr) continue;
    Log(Core::PackageType::Analytic, "Initialize Analytic Vendor " + std::string(member.name));
    implementor->Init(*_config);
    // A vendor with initializing on but sending off is started and kept alive in
    // `initializedOnly_`, where Find and the broadcasts do not see it. With both on it joins
    // `vendorMap`, in the order of kVendorMembers.
    if (environment.enableSendEvent) {
      vendorMap.emplace_back(vendor, std::move(implementor));
      Log(Core::PackageType::Analytic, "Add Analytic Vendor " + std::string(member.name));
    } else {
      initializedOnly_.push_back(std::move(implementor));
    }
  }

  // From here the order matters: the record is initialized before the debug rows and payloads can
  // read it, and the session is given a record, an updater and a tracker that already exist.
  _progress = std::make_unique<AnalyticProgress>(*_config);
  _progress->Init();
  AnalyticDebug().Init(_progress.get(), _config);
  _payload.AddPayloadProvider(_progress.get());
  _updater = &AnalyticUpdater::Instance();
  _tracker = std::make_unique<AnalyticTracker>(*_config);
  _session = std::make_unique<AnalyticSession>();
  _session->Init(*_progress, *_updater, *_tracker);
  // One frame later, so that a provider registered right after Init fills the first events.
  Core::GeneralCoroutine::CallNextFrame([this] { _session->InitSession(); });
}

// Searches only the vendors that receive events. Null means the vendor is disabled, was started
// without sending, or Init has not run yet; the manager keeps ownership of what is returned.
Implementor::AnalyticImplementor* AnalyticManager::Find(Vendor vendor) {
  for (auto& [kept, implementor] : vendorMap) {
    if (kept == vendor) return implementor.get();
  }
  return nullptr;
}

void AnalyticManager::TrackEvent(const std::string& eventName, EventPayload* eventPayload) {
  EventPayload created;
  // Without a caller's payload a local one is used, so that the providers can still add their
  // values. A given payload is filled in place, so what they add stays in the caller's object.
  EventPayload& payload = eventPayload != nullptr ? *eventPayload : created;
  _payload.PopulatePayload(payload);
  for (auto& [vendor, implementor] : vendorMap) implementor->TrackEvent(eventName, &payload);
  Log(Core::PackageType::Analytic, "Track Event : " + eventName);
}

void AnalyticManager::TrackEvent(const std::string& eventName, EventPayload* eventPayload, Vendor vendor) {
  Implementor::AnalyticImplementor* implementor = Find(vendor);
  // Leaves before the payload is filled, so the caller's object stays unchanged when the vendor is
  // absent.
  if (implementor == nullptr) return;
  EventPayload created;
  EventPayload& payload = eventPayload != nullptr ? *eventPayload : created;
  _payload.PopulatePayload(payload);
  implementor->TrackEvent(eventName, &payload);
  Log(Core::PackageType::Analytic, "Track Event to " + Core::StringFormat::ToText(vendor) + " : " + eventName);
}

void AnalyticManager::TrackEvent(const std::string& eventName, float eventValue) {
  for (auto& [vendor, implementor] : vendorMap) implementor->TrackEvent(eventName, eventValue);
  Log(Core::PackageType::Analytic,
      "Track Event : " + eventName + " Value : " + Core::StringFormat::ToText(eventValue));
}

void AnalyticManager::TrackEvent(const std::string& eventName, float eventValue, Vendor vendor) {
  Implementor::AnalyticImplementor* implementor = Find(vendor);
  if (implementor == nullptr) return;
  implementor->TrackEvent(eventName, eventValue);
  Log(Core::PackageType::Analytic, "Track Event to " + Core::StringFormat::ToText(vendor) + " : " + eventName +
                                       " Value : " + Core::StringFormat::ToText(eventValue));
}

namespace {
void LogProperties(const UserProperties& userProperty) {
  for (const auto& [key, value] : userProperty.GetData()) {
    Core::QVR::Log(Core::PackageType::Analytic, "Track User Property " + key + " : " + value.ToText());
  }
}
}  // namespace

void AnalyticManager::TrackUserProperties(const UserProperties& userProperty) {
  for (auto& [vendor, implementor] : vendorMap) implementor->TrackUserProperties(userProperty);
  LogProperties(userProperty);
}

void AnalyticManager::TrackUserProperties(const UserProperties& userProperty, Vendor vendor) {
  if (Implementor::AnalyticImplementor* implementor = Find(vendor)) {
    implementor->TrackUserProperties(userProperty);
    Log(Core::PackageType::Analytic, "Track User Property to " + Core::StringFormat::ToText(vendor));
  }
  // Runs whether or not the vendor was found, so these lines do not show that anything was sent;
  // the line naming the vendor does.
  LogProperties(userProperty);
}

void AnalyticManager::SendVendorEvent(const Item::VendorParam& eventValue) {
  if (Implementor::AnalyticImplementor* implementor = Find(eventValue.VendorValue)) {
    implementor->SendVendorEvent(eventValue);
  }
}

void AnalyticManager::TrackVirtualItem(const Item::VirtualItem& virtualItem) {
  // Under the BigQuery format items are dropped here, before a payload is built; purchases and
  // currency flows have no such check.
  if (!IsDefaultEvent()) return;
  const EventPayload payload = virtualItem.GetPayload();
  for (auto& [vendor, implementor] : vendorMap) implementor->TrackVirtualItem(virtualItem, payload);
  Log(Core::PackageType::Analytic, "Track Virtual Item " + virtualItem.Id.value_or(""));
}

void AnalyticManager::TrackVirtualItem(const Item::VirtualItem& virtualItem, Vendor vendor) {
  if (!IsDefaultEvent()) return;
  if (Implementor::AnalyticImplementor* implementor = Find(vendor)) {
    implementor->TrackVirtualItem(virtualItem, virtualItem.GetPayload());
    Log(Core::PackageType::Analytic, "Track Virtual Item to " + Core::StringFormat::ToText(vendor));
  }
  Log(Core::PackageType::Analytic, "Track Virtual Item " + virtualItem.Id.value_or(""));
}

void AnalyticManager::TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem) {
  const EventPayload payload = iapItem.GetPayload();
  for (auto& [vendor, implementor] : vendorMap) implementor->TrackInAppPurchase(iapItem, payload);
  Log(Core::PackageType::Analytic, "Track In App Purchase " + iapItem.Id.value_or(""));
}

void AnalyticManager::TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem, Vendor vendor) {
  if (Implementor::AnalyticImplementor* implementor = Find(vendor)) {
    implementor->TrackInAppPurchase(iapItem, iapItem.GetPayload());
    Log(Core::PackageType::Analytic, "Track In App Purchase to " + Core::StringFormat::ToText(vendor));
  }
  Log(Core::PackageType::Analytic, "Track In App Purchase " + iapItem.Id.value_or(""));
}

void AnalyticManager::TrackCurrencyFlow(const Item::CurrencyFlowItem& currencyFlowItem) {
  for (auto& [vendor, implementor] : vendorMap) implementor->TrackCurrencyFlow(currencyFlowItem);
}

void AnalyticManager::TrackCurrencyFlow(const Item::CurrencyFlowItem& currencyFlowItem, Vendor vendor) {
  if (Implementor::AnalyticImplementor* implementor = Find(vendor)) implementor->TrackCurrencyFlow(currencyFlowItem);
}

// The id is passed on but not kept here, so a call before Init has no effect.
void AnalyticManager::SetPlayerId(const std::string& playerId) {
  for (auto& [vendor, implementor] : vendorMap) implementor->SetPlayerId(playerId);
}

void AnalyticManager::Launch(const Implementor::LaunchParam& launchParam) {
  // Before Init no settings are held and no vendor is kept, so there is nothing to launch.
  if (_config == nullptr) return;
  for (const auto& member : Implementor::kVendorMembers) {
    const Config::BaseAnalyticConfig* block = Implementor::AnalyticVendor::GetVendorConfig(member.value, *_config);
    // Auto launch alone is not enough, because Find sees only vendors with initializing and
    // sending on as well. A vendor with sending off is therefore skipped although it was
    // initialized.
    if (block == nullptr || !block->GetConfig().enableAutoLaunch) continue;
    if (Implementor::AnalyticImplementor* implementor = Find(member.value)) implementor->Launch(launchParam);
  }
}

bool AnalyticManager::IsDefaultEvent() const {
  // Before Init the settings are looked up directly, so BigQuery there gives false even then; with
  // no settings found the answer is true, as for Default.
  const Config::AnalyticConfig* config = _config != nullptr ? _config : Config::AnalyticConfig::Instance();
  return config == nullptr || config->activeEventFormat == AnalyticEventFormat::Default;
}

}  // namespace Halvex::Framework::Analytic
