/*
 * Adds a single debug button that asks the utility manager for the store page; its callback
 * captures nothing, so it uses no state of the sample.
 */
#include "Framework/Sample/Utility/UtilityExample.h"

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Utility/UtilityManager.h"

namespace Halvex::Framework::Sample::Utility {

using Framework::Core::QVR;

void UtilityExample::Start() {
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Visit Store", "Example/Utility", [] { QVR::Utility().VisitAppStore(); });
}

}  // namespace Halvex::Framework::Sample::Utility
