#pragma once
#include <string>

namespace Halvex::Framework::Debug {

/// The panel's own tabs: the console and off switch, and read-outs of the application, its
/// build settings, the device and the screen, all read live.
class DebugDefault {
 public:
  static constexpr const char* DEFAULT_TAB = "QVR/Default";
  static constexpr const char* APP_DATA_TAB = "QVR/Core/App Data";
  static constexpr const char* APP_CONFIG_TAB = "QVR/Core/App Config";
  static constexpr const char* DEVICE_TAB = "QVR/Core/Device";
  static constexpr const char* SCREEN_TAB = "QVR/Core/Screen";
  /// What the engine-version row shows.
  static constexpr const char* ENGINE_VERSION = "Pyrel Engine 1.0";

  static void Init();
  static void InitDefault();
  static void InitAppData();
  static void InitAppConfig();
  static void InitDeviceData();
  static void InitScreenData();

  /// The screen position of touch number `index` as "(x, y)"; empty while fewer touches are down.
  static std::string GetTouchPoint(int index);
};

}  // namespace Halvex::Framework::Debug
