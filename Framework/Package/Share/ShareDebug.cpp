#include "Framework/Package/Share/ShareDebug.h"

#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Framework/Package/Share/ShareProgress.h"

namespace Halvex::Framework::Share {

void ShareDebug::Init(const ShareProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  debug.AddButton("Share Text", TAB, [] { Core::QVR::Share().ShareText("Hello World", "", "", ""); });
  debug.AddInspector("Share Count", TAB,
                     [progress] { return progress != nullptr ? std::to_string(progress->ShareCount()) : std::string(); });
}

}  // namespace Halvex::Framework::Share
