#pragma once
// The application's build version: five dot-separated numbers ("2.1.0.3.1"), of which the
// first three are the store version, and the integer version code that orders versions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Framework::Core {

struct GameVersion {
  std::string buildVersion = "0.0.1.0.0";
  std::string appVersion = "0.0.1";
  int versionCode = 10000;

  template <class V>
  void Reflect(V& v) {
    v("buildVersion", buildVersion);
    v("appVersion", appVersion);
    v("versionCode", versionCode);
  }

  // None of these fails on text from a save, an asset or remote configuration: what they
  // cannot read gives 0, nothing or empty.

  /// True when the version pattern occurs anywhere in the text (its dots match any character).
  static bool IsVersionValid(std::string_view buildVersion);
  /// Every dot-separated part as a number; nothing when the text is not valid or a part is
  /// not a 32-bit integer.
  static std::optional<std::vector<int>> GetVersionNumber(std::string_view buildVersion);
  /// a.b.c.d.e as a × 10^8 + b × 10^6 + c × 10^4 + d × 10^2 + e × 10, wrapping as 32-bit signed.
  static int GetVersionCode(std::string_view buildVersion);
  /// The first three parts; empty when the text is not valid.
  static std::string GetAppVersion(std::string_view buildVersion);
  /// The text before its third dot (all of it when it has fewer), unvalidated.
  static std::string GetBuildNumber(std::string_view buildVersion);
  static std::string GetBuildVersion(const std::vector<int>& versionNumber);
};

}  // namespace Halvex::Framework::Core
