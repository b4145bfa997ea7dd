#pragma once
// The purchasing package's purchase counter, kept under "_Purchasing_Progress_" and carried in
// the cloud-save snapshot. Only the count is stored; the settings are given again at each start.
#include <string>

#include "Framework/Package/Core/BaseProgress.h"
#include "Framework/Package/Purchasing/Config/PurchasingConfig.h"

namespace Halvex::Framework::Purchasing {

class PurchasingProgress : public Core::Progress<PurchasingProgress> {
 public:
  /// Prefix of the record's user property.
  static constexpr const char* HEADER = "qvr.";

  /// Without settings: the package's analytics count as off.
  PurchasingProgress() = default;
  explicit PurchasingProgress(const Config::PurchasingConfig& config) : _config(&config) {}

  std::string KEYWORD() const override { return "_Purchasing_Progress_"; }
  bool SyncWithCloudSave() const override { return true; }

  /// Loads and registers with cloud save, then pushes the count as a user property.
  void Init() override;

  /// Store successes so far.
  int PurchaseCount() const { return _purchaseCount; }
  /// One more success: saved, and the user property pushed.
  void AddCount();
  /// "qvr.iapPurchased", when the package's analytics are on.
  void UpdateUserProperties();

  template <class V>
  void Reflect(V& v) {
    v("_purchaseCount", _purchaseCount);
  }

 private:
  const Config::PurchasingConfig* _config = nullptr;
  int _purchaseCount = 0;
};

}  // namespace Halvex::Framework::Purchasing
