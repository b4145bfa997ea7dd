#pragma once
#include <string>
#include <vector>

#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Purchasing/Config/PurchasingConfig.h"
#include "Framework/Package/Purchasing/PurchasingItem.h"
#include "Framework/Package/Purchasing/PurchasingProcess.h"

namespace Halvex::Framework::Purchasing {

class PurchasingProgress;

/// The purchasing package's analytics events, all gated by the settings' analytics switch.
class PurchasingTracker {
 public:
  static constexpr const char* TRACK_EVENT = "qvr.iap.";

  /// Keeps both and starts the analytics manager.
  void Init(const Config::PurchasingConfig& config, PurchasingProgress& progress);

  /// Logs the step and the items; "qvr.iap.<step>" in the Default format.
  void TrackInitialize(PurchasingProcess process, const std::vector<PurchasingItem*>& items,
                       const std::string& message);
  /// Logs the step; "qvr.iap.<step>" in the Default format, "qvr.iap.purchase" then
  /// "qvr.iap.process" in the BigQuery format.
  void TrackPurchase(PurchasingProcess process, const PurchasingItem* item, const std::string& message);
  /// Logs the step name only.
  void Track(PurchasingProcess process);
  /// "qvr.iap.purchase" with "iapID".
  void TrackPurchaseCount(const PurchasingItem* item);
  static Analytic::EventPayload GetPurchasingProcessPayload(PurchasingProcess process);

 private:
  bool Enabled() const { return _purchasingConfig != nullptr && _purchasingConfig->enableDefaultAnalyticEvent; }

  const Config::PurchasingConfig* _purchasingConfig = nullptr;
  PurchasingProgress* _progress = nullptr;
};

}  // namespace Halvex::Framework::Purchasing
