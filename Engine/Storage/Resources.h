#pragma once
// Resources shipped with the application, addressed by path without extension under
// Assets/Resources ("Core/AppConfig" is Assets/Resources/Core/AppConfig.json).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Resources {
 public:
  /// The text of the resource at `path`, or nothing when there is none.
  static std::optional<std::string> LoadText(const std::string& path);
  /// Every text resource directly in the folder `folder`, as (path, text), ordered by path.
  static std::vector<std::pair<std::string, std::string>> LoadAllText(const std::string& folder);
  static bool Exists(const std::string& path);
  /// The file on disk that holds the resource at `path` with one of `extensions` (tried in
  /// order, first root first; a path that already ends in one of them is taken as it is), or
  /// nothing. Paths that escape the roots are refused with a warning.
  static std::optional<std::string> FindFile(const std::string& path, std::initializer_list<std::string_view> extensions);

  /// Folders searched in order; the first holding the path wins. Default: the project's
  /// Assets/Resources ($PYREL_ASSETS_DIR/Resources when set).
  static const std::vector<std::string>& Roots();
  static void SetRoots(std::vector<std::string> roots);
  static void ResetRoots();
};

}  // namespace Engine
