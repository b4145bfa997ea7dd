#pragma once

namespace Halvex::Framework::Permission {

/// The permission package's page of the debug panel: pick a permission, read its state, request
/// it, or open the settings. The panel shows nothing in Release builds.
class PermissionDebug {
 public:
  static constexpr const char* kTab = "QVR/Package/Permission";

  void Init();
};

}  // namespace Halvex::Framework::Permission
