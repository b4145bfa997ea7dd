#pragma once

namespace Halvex::Framework::Asset {

/// The asset package's pages of the debug panel.
class AssetDebug {
 public:
  static constexpr const char* LOADER_TAB = "QVR/Package/Asset/Loader State";
  static constexpr const char* FINDER_TAB = "QVR/Package/Asset/Asset Finder";

  /// Registers both tabs' rows; the panel shows nothing in Release builds.
  void Init();
};

}  // namespace Halvex::Framework::Asset
