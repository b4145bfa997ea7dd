/*
 * Builds the permission page of the debug panel as a set of rows whose lambdas are handed to the
 * panel. The dropdown writes a shared index, and the state and request rows read it through
 * chosen, so they follow the current selection.
 */
#include "Framework/Package/Permission/PermissionDebug.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Permission/CommonPermission.h"
#include "Framework/Package/Permission/PermissionManager.h"

namespace Halvex::Framework::Permission {

void PermissionDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  // Captured by reference in the rows, so the manager must outlive them.
  PermissionManager& permission = Core::QVR::Permission();

  // The chosen entry of kCommonPermissionMembers, shared by the rows that act on it.
  auto selected = std::make_shared<std::size_t>(0);
  const auto chosen = [selected] { return kCommonPermissionMembers[*selected].value; };

  // Built in table order, so a dropdown index is also a table index.
  std::vector<std::string> names;
  for (const auto& member : kCommonPermissionMembers) names.emplace_back(member.name);

  debug.AddButton("Init", kTab, [&permission] { permission.Init(); });
  debug.AddDropdown(
      "Permission Type", kTab, [selected] { return static_cast<int>(*selected); },
      [selected](int index) {
        // An index outside the table leaves the selection alone; chosen relies on this, as it
        // indexes unchecked.
        if (index >= 0 && static_cast<std::size_t>(index) < kCommonPermissionMembers.size()) {
          *selected = static_cast<std::size_t>(index);
        }
      },
      std::move(names));
  debug.AddInspector("Permission State", kTab, [&permission, chosen] {
    return Core::StringFormat::ToText(permission.GetPermissionState(chosen()));
  });
  // Empty callbacks are allowed here; the integrator skips them.
  debug.AddButton("Request Permission", kTab,
                  [&permission, chosen] { permission.RequestPermission(chosen(), nullptr, nullptr, nullptr); });
  debug.AddButton("Open Settings", kTab, [&permission] { permission.OpenSetting(); });
}

}  // namespace Halvex::Framework::Permission
