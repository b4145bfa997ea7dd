#pragma once
#include <string>

namespace Halvex::Framework::Device {

/// The device package's page of the debug panel.
class DeviceDebug {
 public:
  static constexpr const char* kIdentifierTab = "QVR/Package/Device/Identifier";
  static constexpr const char* kUtilityTab = "QVR/Package/Device/Utility";

  /// Readies the "Identifier" and "Utility" tabs. The panel shows nothing in Release builds.
  void Init();
  bool IsInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace Halvex::Framework::Device
