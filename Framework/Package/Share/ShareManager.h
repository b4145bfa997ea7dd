#pragma once
// The share package: opens the share sheet for a text or for a PNG image with an optional
// text, counts the shares in a record that travels in the cloud-save snapshot, and reports each
// share as an analytics event. A share whose sheet could not be opened counts for nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Share {

namespace Config { struct ShareConfig; }
namespace Native { class ShareNative; }
class ShareProgress;
class ShareTracker;

class ShareManager : public Core::BaseManager<ShareManager> {
 public:
  ShareManager();
  ~ShareManager();
  ShareManager(const ShareManager&) = delete;
  ShareManager& operator=(const ShareManager&) = delete;

  /// Once: loads the settings and the share counter and registers the counter with cloud save
  /// (without starting cloud save).
  void Init();
  bool IsInitialized() const { return _isInitialized; }

  /// Initialises when needed, opens the sheet and, when it opened, counts and reports the share
  /// under `shareSource` (may be empty). True when the sheet opened.
  bool ShareText(const std::string& shareText, const std::string& subjectDesc, const std::string& chooserDesc,
                 const std::string& shareSource);
  bool ShareImage(const std::vector<std::uint8_t>& imageData, const std::string& shareText,
                  const std::string& subjectDesc, const std::string& chooserDesc, const std::string& shareSource);

  /// Shares counted so far; 0 before Init.
  int ShareCount() const;

 private:
  static std::unique_ptr<Native::ShareNative> GetNativeImplementor();
  /// Initialises when needed, then counts and reports the share when `openSheet` opened it.
  bool Share(const std::function<bool()>& openSheet, const std::string& shareSource);

  bool _isInitialized = false;
  std::unique_ptr<Native::ShareNative> _native;
  std::unique_ptr<ShareTracker> _tracker;
  std::unique_ptr<ShareProgress> _progress;
  std::unique_ptr<Config::ShareConfig> _config;
};

}  // namespace Halvex::Framework::Share
