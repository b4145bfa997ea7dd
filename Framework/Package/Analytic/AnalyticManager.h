#pragma once
// The analytics package: one place to send events and user properties. Init starts every vendor
// whose settings allow it and keeps for sending those whose settings also enable sending; every
// event is first filled by the payload providers, in registration order, then handed to each
// kept vendor. Nothing is queued or reported back.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Framework/Package/Analytic/AnalyticPayload.h"
#include "Framework/Package/Analytic/Config/AnalyticConfig.h"
#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Analytic/IPayloadProvider.h"
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/Vendor.h"
#include "Framework/Package/Analytic/UserProperties.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Analytic {

class AnalyticProgress;
class AnalyticSession;
class AnalyticTracker;
class AnalyticUpdater;

class AnalyticManager : public Core::BaseManager<AnalyticManager> {
 public:
  AnalyticManager();
  ~AnalyticManager();
  AnalyticManager(const AnalyticManager&) = delete;
  AnalyticManager& operator=(const AnalyticManager&) = delete;

  /// Once per process; a later call only logs.
  void Init();
  bool IsInitialized() const { return _isInitialized; }

  /// The providers fill `eventPayload` (a new one when null; the caller's own object otherwise,
  /// so the caller sees the added keys), then every kept vendor gets the same payload.
  void TrackEvent(const std::string& eventName, EventPayload* eventPayload = nullptr);
  void TrackEvent(const std::string& eventName, EventPayload& eventPayload) { TrackEvent(eventName, &eventPayload); }
  void TrackEvent(const std::string& eventName, EventPayload&& eventPayload) { TrackEvent(eventName, &eventPayload); }
  /// To one vendor: nothing at all (not even the providers) when it is not kept.
  void TrackEvent(const std::string& eventName, EventPayload* eventPayload, Implementor::Vendor vendor);
  /// A single-value event; no provider runs.
  void TrackEvent(const std::string& eventName, float eventValue);
  void TrackEvent(const std::string& eventName, float eventValue, Implementor::Vendor vendor);
  /// Every kept vendor gets the properties; no provider runs.
  void TrackUserProperties(const UserProperties& userProperty);
  void TrackUserProperties(const UserProperties& userProperty, Implementor::Vendor vendor);
  /// To the record's own vendor, when kept.
  void SendVendorEvent(const Item::VendorParam& eventValue);
  /// "qvr.virtualItem" with the item's payload, then the item record; Default format only.
  void TrackVirtualItem(const Item::VirtualItem& virtualItem);
  void TrackVirtualItem(const Item::VirtualItem& virtualItem, Implementor::Vendor vendor);
  /// "qvr.iap" with the item's payload, then the purchase record; both formats.
  void TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem);
  void TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem, Implementor::Vendor vendor);
  void TrackCurrencyFlow(const Item::CurrencyFlowItem& currencyFlowItem);
  void TrackCurrencyFlow(const Item::CurrencyFlowItem& currencyFlowItem, Implementor::Vendor vendor);
  void SetPlayerId(const std::string& playerId);
  /// Every kept vendor whose settings launch it automatically, in vendor order.
  void Launch(const Implementor::LaunchParam& launchParam);

  /// The framework's own events use the Default names.
  bool IsDefaultEvent() const;

  AnalyticPayload& payload() { return _payload; }
  void AddEventPayloadProvider(IPayloadProvider* provider) { _payload.AddPayloadProvider(provider); }
  void RemoveEventPayloadProvider(IPayloadProvider* provider) { _payload.RemovePayloadProvider(provider); }

  /// The install and session record; null before Init.
  AnalyticProgress* Progress() { return _progress.get(); }

 private:
  const Config::AnalyticConfig& LoadConfig();
  /// The adapter of `vendor` when it receives events; null otherwise.
  Implementor::AnalyticImplementor* Find(Implementor::Vendor vendor);

  bool _isInitialized = false;
  /// The vendors that receive events, in ascending vendor order.
  std::vector<std::pair<Implementor::Vendor, std::unique_ptr<Implementor::AnalyticImplementor>>> vendorMap;
  /// Adapters started without sending: their SDK runs, but they receive nothing.
  std::vector<std::unique_ptr<Implementor::AnalyticImplementor>> initializedOnly_;
  const Config::AnalyticConfig* _config = nullptr;
  std::optional<Config::AnalyticConfig> fallbackConfig_;
  AnalyticPayload _payload;
  std::unique_ptr<AnalyticProgress> _progress;
  Engine::Ref<AnalyticUpdater> _updater;
  std::unique_ptr<AnalyticSession> _session;
  std::unique_ptr<AnalyticTracker> _tracker;
};

}  // namespace Halvex::Framework::Analytic
