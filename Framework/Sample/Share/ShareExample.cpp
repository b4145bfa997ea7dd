/*
 * Offers debug buttons that share a fixed text or a screenshot. Text goes straight to the share
 * manager, while both image buttons start the same coroutine, which waits for a drawn frame,
 * captures it as PNG and shares it. The flag passed to the coroutine decides whether a caption
 * goes along.
 */
#include "Framework/Sample/Share/ShareExample.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Render/ScreenCapture.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Framework/Package/Storage/StorageManager.h"

namespace Halvex::Framework::Share::Example {

using Core::QVR;

void ShareExample::Start() { InitDebug(); }

void ShareExample::InitDebug() {
  // Storage is initialised here, before a share button exists to be pressed.
  _storage = &QVR::Storage();
  _storage->Init();
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Share Text", TAB, [] { QVR::Share().ShareText(SHARE_TEXT, "", "", ""); });
  debug.AddButton("Share Image", TAB, [this] { ShareScreenShoot(); });
  debug.AddButton("Share Image & Text", TAB, [this] { ShareScreenShootWithDesc(); });
}

void ShareExample::ShareScreenShoot() { StartCoroutine(ShareScreenshoot(false)); }

void ShareExample::ShareScreenShootWithDesc() { StartCoroutine(ShareScreenshoot(true)); }

Engine::Routine ShareExample::ShareScreenshoot(bool sendText) {
  co_await Engine::NextFrame{};
  // Lets the frame that handled the button press pass, so the capture is taken from a later one.
  co_await Engine::WaitForEndOfFrame{};
  const std::vector<std::uint8_t> png = Engine::ScreenCapture::CaptureScreenAsPng();
  // A screen that could not be drawn has nothing to share; the capture logged why.
  if (png.empty()) co_return;
  ShareManager& share = QVR::Share();
  share.Init();
  // Without the caption the text argument is empty, as the remaining arguments are in both cases.
  share.ShareImage(png, sendText ? SCREENSHOT_TEXT : "", "", "", "");
}

}  // namespace Halvex::Framework::Share::Example
