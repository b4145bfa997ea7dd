#pragma once

namespace Halvex::Framework::Permission {

/// The permission package's page of the debug panel.
class PermissionDebug {
 public:
  static constexpr const char* kTab = "QVR/Package/Permission";

  /// Readies the tab. The panel shows nothing in Release builds.
  void Init();
  bool IsInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace Halvex::Framework::Permission
