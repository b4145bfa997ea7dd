#pragma once

namespace Halvex::Framework::Device {

/// The device package's page of the debug panel: the device's identifiers and a sample of each
/// utility (mail, toast, clipboard). The panel shows nothing in Release builds.
class DeviceDebug {
 public:
  static constexpr const char* kIdentifierTab = "QVR/Package/Device/Identifier";
  static constexpr const char* kUtilityTab = "QVR/Package/Device/Utility";
  /// Where the sample mail is addressed; a reserved domain, so nobody receives it.
  static constexpr const char* kSampleMailAddress = "developer@example.com";

  void Init();
};

}  // namespace Halvex::Framework::Device
