#include "Framework/Sample/Error/ErrorExample.h"

#include <stdexcept>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Error/ErrorManager.h"

namespace Halvex::Framework::Sample::Error {

using Framework::Core::QVR;

void ErrorExample::Start() {
  constexpr const char* tab = "Example/Error";
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init Error", tab, [] { QVR::Error().Init(); });
  // Left uncaught on purpose: the event dispatch reports it, and the error service with it.
  debug.AddButton("Trigger Error", tab,
                  [] { throw std::logic_error("Null reference raised from the error sample"); });
}

}  // namespace Halvex::Framework::Sample::Error
