#pragma once
// The share package's manager. Init loads the share counter, a record that travels in the
// cloud-save snapshot, and registers it with cloud save.
#include <memory>

#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Share {

class ShareProgress;

class ShareManager : public Core::BaseManager<ShareManager> {
 public:
  ShareManager();
  ~ShareManager();
  ShareManager(const ShareManager&) = delete;
  ShareManager& operator=(const ShareManager&) = delete;

  /// Once: loads the share counter and registers it with cloud save (without starting cloud save).
  void Init();
  bool IsInitialized() const { return _isInitialized; }

 private:
  bool _isInitialized = false;
  std::unique_ptr<ShareProgress> _progress;
};

}  // namespace Halvex::Framework::Share
