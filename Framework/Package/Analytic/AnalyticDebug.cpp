#include "Framework/Package/Analytic/AnalyticDebug.h"

#include <functional>
#include <string>

#include "Framework/Package/Analytic/AnalyticProgress.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Analytic {

void AnalyticDebug::Init(const AnalyticProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  const auto row = [&debug, progress](const char* caption, std::function<std::string(const AnalyticProgress&)> read) {
    debug.AddInspector(caption, PROGRESS_TAB,
                       [progress, read] { return progress != nullptr ? read(*progress) : std::string(); });
  };
  row("Install Version", [](const AnalyticProgress& p) { return p.InstallVersion(); });
  row("Day Since Install", [](const AnalyticProgress& p) { return std::to_string(p.DaySinceInstall()); });
  row("Session Count", [](const AnalyticProgress& p) { return std::to_string(p.SessionCount()); });
  row("Current Session", [](const AnalyticProgress& p) { return std::to_string(p.CurrentSessionDuration()); });
  row("Total Session", [](const AnalyticProgress& p) { return std::to_string(p.TotalSessionDuration()); });
}

}  // namespace Halvex::Framework::Analytic
