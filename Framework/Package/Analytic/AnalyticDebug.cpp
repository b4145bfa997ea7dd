/*
 * Fills two tabs of the debug panel with rows that read their values through callbacks. The
 * dropdown and the switch rows share one Selection: picking a vendor replaces its settings block,
 * and the switch rows read whatever block it then holds. The progress rows read the given record
 * directly.
 */
#include "Framework/Package/Analytic/AnalyticDebug.h"

#include <functional>
#include <string>

#include "Framework/Package/Analytic/AnalyticProgress.h"
#include "Framework/Package/Analytic/Config/AnalyticConfig.h"
#include "Framework/Package/Analytic/Implementor/AnalyticVendor.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugOptions.h"

namespace Halvex::Framework::Analytic {

void AnalyticDebug::Init(const AnalyticProgress* progress, const Config::AnalyticConfig* config) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  // The rows share ownership of the selection through this copy, so they keep working after the
  // AnalyticDebug that made them is gone; AnalyticManager uses a temporary one.
  const std::shared_ptr<Selection> selection = selection_;
  const auto select = [selection, config](Implementor::Vendor vendor) {
    selection->vendor = vendor;
    selection->block = config != nullptr ? Implementor::AnalyticVendor::GetVendorConfig(vendor, *config) : nullptr;
  };
  // Run once up front, because until a vendor is selected `block` is null and the switch rows
  // would show empty text.
  select(selection->vendor);
  debug.AddDropdown(
      "Vendor Name", CONFIG_TAB, [selection] { return Debug::DebugIndex(selection->vendor); },
      [select](int value) {
        if (const auto picked = Debug::DebugPick<Implementor::Vendor>(value)) select(*picked);
      },
      Debug::DebugOptions<Implementor::Vendor>());
  // The pointer to member lets one helper serve both switches. `debug` is captured by reference
  // because it is needed only while Init runs; the inner callback outlives Init and takes copies.
  const auto flag = [&debug, selection](const char* caption, bool Config::AnalyticGeneralConfig::*field) {
    debug.AddInspector(caption, CONFIG_TAB, [selection, field] {
      return selection->block != nullptr ? Core::StringFormat::ToText(selection->block->GetConfig().*field) : std::string();
    });
  };
  flag("Enable Initialize", &Config::AnalyticGeneralConfig::enableInitialize);
  flag("Enable Send Event", &Config::AnalyticGeneralConfig::enableSendEvent);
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
