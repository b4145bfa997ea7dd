/*
 * Sends text and image shares down one path: the public calls wrap the native call in a lambda,
 * and Share runs Init, opens the sheet and, on success, raises the counter and then reports the
 * event. Init builds the progress object before the debug tab and the tracker, since both are
 * given it.
 */
#include "Framework/Package/Share/ShareManager.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Framework/Package/Share/Config/ShareConfig.h"
#include "Framework/Package/Share/Native/ShareAndroid.h"
#include "Framework/Package/Share/ShareDebug.h"
#include "Framework/Package/Share/ShareProgress.h"
#include "Framework/Package/Share/ShareTracker.h"

namespace Halvex::Framework::Share {

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// destroying them needs the full types.
ShareManager::ShareManager() = default;
ShareManager::~ShareManager() = default;

std::unique_ptr<Native::ShareNative> ShareManager::GetNativeImplementor() {
  return std::make_unique<Native::ShareAndroid>();
}

void ShareManager::Init() {
  if (_isInitialized) return;
  // Set before the parts are built, so a nested call to Init returns at once.
  _isInitialized = true;
  const Config::ShareConfig* asset = Config::ShareConfig::Instance();
  // Copies the asset, or takes the struct's defaults when there is none.
  _config = std::make_unique<Config::ShareConfig>(asset != nullptr ? *asset : Config::ShareConfig{});
  _native = GetNativeImplementor();
  _progress = std::make_unique<ShareProgress>();
  _progress->Init();
  ShareDebug().Init(_progress.get());
  _tracker = std::make_unique<ShareTracker>();
  _tracker->Init(*_config, *_progress);
}

int ShareManager::ShareCount() const { return _progress ? _progress->ShareCount() : 0; }

bool ShareManager::ShareText(const std::string& shareText, const std::string& subjectDesc,
                             const std::string& chooserDesc, const std::string& shareSource) {
  // Capturing by reference is fine here: Share calls the lambda before it returns.
  return Share([&] { return _native->ShareText(shareText, subjectDesc, chooserDesc); }, shareSource);
}

bool ShareManager::ShareImage(const std::vector<std::uint8_t>& imageData, const std::string& shareText,
                              const std::string& subjectDesc, const std::string& chooserDesc,
                              const std::string& shareSource) {
  return Share([&] { return _native->ShareImage(imageData, shareText, subjectDesc, chooserDesc); }, shareSource);
}

bool ShareManager::Share(const std::function<bool()>& openSheet, const std::string& shareSource) {
  Init();
  if (!_native) return false;
  bool opened = false;
  try {
    opened = openSheet();
  } catch (const std::exception& error) {
    // A sheet that did not open is no share: nothing is counted or reported.
    Engine::Log::Error(std::string("Share: the share sheet could not be opened: ") + error.what());
  }
  if (!opened) return false;
  // Counted first because the tracker reads the count: a first share from 0 is reported as 1.
  _progress->AddCount();
  _tracker->TrackShare(shareSource);
  return true;
}

}  // namespace Halvex::Framework::Share
