#pragma once
// One analytics vendor's adapter: turns the framework's events into what its SDK takes. The
// manager fans every call out to the adapters of the vendors with sending enabled.
#include <map>
#include <string>

#include "Framework/Package/Analytic/Config/AnalyticConfig.h"
#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Analytic/Item/CurrencyFlowItem.h"
#include "Framework/Package/Analytic/Item/InAppPurchaseItem.h"
#include "Framework/Package/Analytic/Item/VendorParam.h"
#include "Framework/Package/Analytic/Item/VirtualItem.h"
#include "Framework/Package/Analytic/UserProperties.h"

namespace Halvex::Framework::Analytic::Implementor {

using LaunchParam = std::map<std::string, AnalyticValue>;

class AnalyticImplementor {
 public:
  const std::string VIRTUAL_ITEM_EVENT = "qvr.virtualItem";
  const std::string IAP_EVENT = "qvr.iap";
  const std::string ERROR_EVENT = "qvr.error";

  virtual ~AnalyticImplementor() = default;
  AnalyticImplementor(const AnalyticImplementor&) = delete;
  AnalyticImplementor& operator=(const AnalyticImplementor&) = delete;

  /// Starts the vendor's SDK.
  virtual void Init(const Config::AnalyticConfig& config) = 0;
  virtual void Launch(const LaunchParam& launchParam) = 0;
  /// `eventPayload` null: an event without parameters.
  virtual void TrackEvent(const std::string& eventName, const EventPayload* eventPayload) = 0;
  virtual void TrackEvent(const std::string& eventName, float eventValue) = 0;
  virtual void SendVendorEvent(const Item::VendorParam& eventValue) = 0;
  virtual void SetPlayerId(const std::string& playerId) = 0;
  virtual void TrackUserProperties(const UserProperties& userProperty) { (void)userProperty; }
  virtual void TrackVirtualItem(const Item::VirtualItem& virtualItem) { (void)virtualItem; }
  virtual void TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem) { (void)iapItem; }
  virtual void TrackCurrencyFlow(const Item::CurrencyFlowItem& currencyFlowItem) { (void)currencyFlowItem; }
  /// The error event without the stack trace, which may carry player data.
  virtual void TrackError(const std::string& errorStackTrace) {
    (void)errorStackTrace;
    TrackEvent(ERROR_EVENT, nullptr);
  }

  /// The "qvr.virtualItem" event with `payload`, then the item record.
  void TrackVirtualItem(const Item::VirtualItem& virtualItem, const EventPayload& payload) {
    TrackEvent(VIRTUAL_ITEM_EVENT, &payload);
    TrackVirtualItem(virtualItem);
  }
  /// The "qvr.iap" event with `payload`, then the purchase record.
  void TrackInAppPurchase(const Item::InAppPurchaseItem& iapItem, const EventPayload& payload) {
    TrackEvent(IAP_EVENT, &payload);
    TrackInAppPurchase(iapItem);
  }

 protected:
  AnalyticImplementor() = default;
};

/// An adapter whose vendor has no SDK here: every operation returns at once.
class SilentAnalyticImplementor : public AnalyticImplementor {
 public:
  void Init(const Config::AnalyticConfig&) override {}
  void Launch(const LaunchParam&) override {}
  void TrackEvent(const std::string&, const EventPayload*) override {}
  void TrackEvent(const std::string&, float) override {}
  void SendVendorEvent(const Item::VendorParam&) override {}
  void SetPlayerId(const std::string&) override {}
};

}  // namespace Halvex::Framework::Analytic::Implementor
