#pragma once

namespace Halvex::Framework::Localization {

/// The localisation package's page of the debug panel.
class LocalizationDebug {
 public:
  static constexpr const char* TAB = "QVR/Package/Localization";

  /// Registers the tab's rows; the panel shows nothing in Release builds.
  void Init();
};

}  // namespace Halvex::Framework::Localization
