#include "Framework/Package/Share/ShareDebug.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Render/ScreenCapture.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Framework/Package/Share/ShareProgress.h"

namespace Halvex::Framework::Share {

namespace {
// The screen as it stands, shared as a picture; a screen that cannot be drawn shares nothing
// (the capture logs why).
void ShareScreenshot(bool withText) {
  const std::vector<std::uint8_t> png = Engine::ScreenCapture::CaptureScreenAsPng();
  if (png.empty()) return;
  Core::QVR::Share().ShareImage(png, withText ? "My Screenshoot" : "", "", "", "");
}
}  // namespace

void ShareDebug::Init(const ShareProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  debug.AddButton("Share Text", TAB, [] { Core::QVR::Share().ShareText("Hello World", "", "", ""); });
  debug.AddButton("Share Image", TAB, [] { ShareScreenshot(false); });
  debug.AddButton("Share Image & Text", TAB, [] { ShareScreenshot(true); });
  debug.AddInspector("Share Count", TAB,
                     [progress] { return progress != nullptr ? std::to_string(progress->ShareCount()) : std::string(); });
}

}  // namespace Halvex::Framework::Share
