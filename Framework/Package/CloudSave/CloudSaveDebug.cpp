/*
 * Builds the cloud save tab out of callbacks that query the manager and the progress record when
 * the panel calls them. The dropdown writes the chosen kind, and the two binding inspectors read
 * it.
 */
#include "Framework/Package/CloudSave/CloudSaveDebug.h"

#include <vector>

#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/CloudSave/CloudSaveProgress.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::CloudSave {

std::string CloudSaveDebug::GetLastSaved(std::int64_t lastSaveTime, std::int64_t now) {
  // Zero or less means no save was recorded, so it is tested before any subtraction.
  if (lastSaveTime <= 0) return "Not Saved";
  const std::int64_t d = now - lastSaveTime;
  // Units are tried from largest to smallest and the division truncates: 5,400,000 ms is "1 hour
  // ago".
  if (d >= 86'400'000) return std::to_string(d / 86'400'000) + " day ago";
  if (d >= 3'600'000) return std::to_string(d / 3'600'000) + " hour ago";
  if (d >= 60'000) return std::to_string(d / 60'000) + " minute ago";
  // Also catches a negative difference, when the device clock is behind the saved time.
  if (d < 1'000) return "just now";
  return std::to_string(d / 1'000) + " second ago";
}

void CloudSaveDebug::Init(const CloudSaveProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  // The callbacks share ownership of the selection, so it outlives a temporary CloudSaveDebug. The
  // progress pointer is not owned and must outlive them.
  const std::shared_ptr<CloudSaveBind> bind = bind_;
  debug.AddInspector("State", TAB, [] { return Core::StringFormat::ToText(Core::QVR::CloudSave().State()); });
  debug.AddButton("Auto Load", TAB, [] { Core::QVR::CloudSave().AutoLoad(); });
  debug.AddButton("Auto Save", TAB, [] { Core::QVR::CloudSave().AutoSave(); });
  debug.AddInspector("Last Saved", TAB, [progress] {
    return GetLastSaved(progress != nullptr ? progress->LastSaveTime() : 0, Core::GeneralUtility::GetCurrentDeviceTime());
  });
  debug.AddDropdown(
      "Bind Target", TAB, [bind] { return static_cast<int>(*bind); },
      [bind](int value) {
        // An index of -1 or 4 is ignored and the old choice stays.
        if (value >= 0 && value <= static_cast<int>(CloudSaveBind::BindToHalvex)) *bind = static_cast<CloudSaveBind>(value);
      },
      {"BindToDevice", "BindToGooglePlay", "BindToFacebook", "BindToHalvex"});
  debug.AddInspector("Allow Overwrite", TAB, [progress, bind] {
    return Core::StringFormat::ToText(progress != nullptr && progress->IsAllowOverwrite(*bind));
  });
  debug.AddInspector("Data Bound", TAB, [progress, bind] {
    return Core::StringFormat::ToText(progress != nullptr && progress->IsDataBound(*bind));
  });
}

}  // namespace Halvex::Framework::CloudSave
