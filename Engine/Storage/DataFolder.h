#pragma once
#include <string>

namespace Engine {

/// The persistent data folder: $PYREL_DATA_DIR, else $XDG_DATA_HOME/pyrel, else ~/.local/share/pyrel.
class DataFolder {
 public:
  /// The folder's path (created when missing).
  static std::string Path();
  /// Overrides the folder for this process (tests); an empty path restores the default rule.
  static void SetOverride(const std::string& path);
};

}  // namespace Engine
