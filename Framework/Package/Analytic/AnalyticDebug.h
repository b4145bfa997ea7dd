#pragma once
#include <memory>

#include "Framework/Package/Analytic/Implementor/Vendor.h"

namespace Halvex::Framework::Analytic {

class AnalyticProgress;
namespace Config { struct AnalyticConfig; struct BaseAnalyticConfig; }

/// The analytics' tabs of the debug panel: a chosen vendor's switches for the build's
/// environment, and the install and session figures of its record.
class AnalyticDebug {
 public:
  static constexpr const char* CONFIG_TAB = "QVR/Package/Analytic/Config";
  static constexpr const char* PROGRESS_TAB = "QVR/Package/Analytic/Progress";

  /// `config` (the settings in use) and `progress` must outlive the panel's rows.
  void Init(const AnalyticProgress* progress, const Config::AnalyticConfig* config);

 private:
  struct Selection {
    Implementor::Vendor vendor = Implementor::Vendor::Adjust;
    const Config::BaseAnalyticConfig* block = nullptr;
  };
  std::shared_ptr<Selection> selection_ = std::make_shared<Selection>();
};

}  // namespace Halvex::Framework::Analytic
