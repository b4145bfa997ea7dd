#pragma once
// The maintenance and update record that remote configuration carries under the key
// "GameStatusConfig": a JSON object with IsMaintenance, IsForceUpdate and LatestVersion, each
// optional.
#include <string>

namespace Halvex::Framework::RemoteData {

struct GameStatusConfig {
  bool IsMaintenance = false;
  /// An update is mandatory when a newer version exists.
  bool IsForceUpdate = false;
  /// The newest published five-part version; the build's own version until remote data names one.
  std::string LatestVersion = CurrentVersion();

  /// The build version of the application settings, read on each call.
  static std::string CurrentVersion();
  /// LatestVersion's version code is above the build's; a text that is not a five-part version
  /// never counts as newer.
  bool IsNewVersionAvailale() const;
  bool ShouldUpdateGame() const { return IsForceUpdate && IsNewVersionAvailale(); }

  template <class V>
  void Reflect(V& v) {
    v("IsMaintenance", IsMaintenance);
    v("IsForceUpdate", IsForceUpdate);
    v("LatestVersion", LatestVersion);
  }
};

}  // namespace Halvex::Framework::RemoteData
