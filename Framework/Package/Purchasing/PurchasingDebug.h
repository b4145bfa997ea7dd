#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Halvex::Framework::Purchasing {

class PurchasingItem;
class PurchasingProgress;

/// The purchasing tabs of the debug panel: the service's state, a picked item's listing and
/// receipt with a test purchase, the simulated or store mode, and the purchase count. With no
/// item registered the picker is empty and the item rows show what an unknown id shows.
class PurchasingDebug {
 public:
  static constexpr const char* STATE_TAB = "QVR/Package/Purchasing/State";
  static constexpr const char* MODE_TAB = "QVR/Package/Purchasing/Mode";
  static constexpr const char* PROGRESS_TAB = "QVR/Package/Purchasing/Progress";

  /// `items` in registration order; their store ids become the picker's options.
  void Init(const std::vector<PurchasingItem*>& items, const PurchasingProgress* progress);

 private:
  struct Selection {
    std::vector<std::string> ids;
    int index = 0;
    PurchasingItem* item = nullptr;
  };
  std::shared_ptr<Selection> selection_ = std::make_shared<Selection>();
};

}  // namespace Halvex::Framework::Purchasing
