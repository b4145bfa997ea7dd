#pragma once

namespace Halvex::Framework::Analytic {

class AnalyticProgress;

/// The analytics' tab of the debug panel: the install and session figures of its record.
class AnalyticDebug {
 public:
  static constexpr const char* PROGRESS_TAB = "QVR/Package/Analytic/Progress";

  void Init(const AnalyticProgress* progress);
};

}  // namespace Halvex::Framework::Analytic
