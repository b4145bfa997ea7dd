#pragma once

namespace Halvex::Framework::Purchasing {

class PurchasingProgress;

/// The purchasing tabs of the debug panel: the service's state and the purchase count.
class PurchasingDebug {
 public:
  static constexpr const char* STATE_TAB = "QVR/Package/Purchasing/State";
  static constexpr const char* PROGRESS_TAB = "QVR/Package/Purchasing/Progress";

  void Init(const PurchasingProgress* progress);
};

}  // namespace Halvex::Framework::Purchasing
