#pragma once
#include <string>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::Share {

/// How many times the share sheet was opened; travels in the cloud-save snapshot.
class ShareProgress : public Core::Progress<ShareProgress> {
 public:
  std::string KEYWORD() const override { return "_ShareProgress_"; }
  bool SyncWithCloudSave() const override { return true; }

  int ShareCount() const { return shareCount; }
  /// One more share, saved at once.
  void AddCount() {
    ++shareCount;
    Save();
  }

  template <class V>
  void Reflect(V& v) {
    v("shareCount", shareCount);
  }

  int shareCount = 0;
};

}  // namespace Halvex::Framework::Share
