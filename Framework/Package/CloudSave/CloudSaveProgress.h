#pragma once
// Cloud save's own record, kept on this device only: per account kind whether its server copy
// may be overwritten and whether a save to it has succeeded, and when the last save finished.
#include <cstdint>
#include <string>

#include "Framework/Package/CloudSave/CloudSaveBind.h"
#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::CloudSave {

class CloudSaveProgress : public Core::Progress<CloudSaveProgress> {
 public:
  std::string KEYWORD() const override { return "_CloudSaveProgress_"; }
  bool SyncWithCloudSave() const override { return false; }

  /// False for a value outside the four kinds.
  bool IsAllowOverwrite(CloudSaveBind bind) const;
  bool IsDataBound(CloudSaveBind bind) const;
  /// Set the kind's flag, then save the record (also for a value outside the four kinds).
  void SetAllowOverwrite(CloudSaveBind bind, bool value);
  void SetBoundStatus(CloudSaveBind bind, bool value);
  /// Stamps the device time and saves.
  void MarkLastSaved();
  /// Device time, epoch milliseconds, of the last finished save pass; 0 = never.
  std::int64_t LastSaveTime() const { return lastSaveTime; }

  template <class V>
  void Reflect(V& v) {
    v("allowOverwriteDevice", allowOverwriteDevice);
    v("allowOverwriteFacebook", allowOverwriteFacebook);
    v("allowOverwriteGooglePlay", allowOverwriteGooglePlay);
    v("allowOverwriteHalvex", allowOverwriteHalvex);
    v("boundToDevice", boundToDevice);
    v("boundToFacebook", boundToFacebook);
    v("boundToGooglePlay", boundToGooglePlay);
    v("boundToHalvex", boundToHalvex);
    v("lastSaveTime", lastSaveTime);
  }

  bool allowOverwriteDevice = false;
  bool allowOverwriteFacebook = false;
  bool allowOverwriteGooglePlay = false;
  bool allowOverwriteHalvex = false;
  bool boundToDevice = false;
  bool boundToFacebook = false;
  bool boundToGooglePlay = false;
  bool boundToHalvex = false;
  std::int64_t lastSaveTime = 0;

};

}  // namespace Halvex::Framework::CloudSave
