#include "Framework/Package/Error/ErrorDebug.h"

#include <stdexcept>
#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Error/Config/ErrorConfig.h"
#include "Framework/Package/Error/ErrorProgress.h"

namespace Halvex::Framework::Error {

void ErrorDebug::Init(const ErrorProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  debug.AddToggle(
      "Enable Auto Detect", TAB,
      [] {
        // Without settings the service detects all the same.
        const Config::ErrorConfig* config = Config::ErrorConfig::Instance();
        return config == nullptr || config->EnableAutoDetectError;
      },
      [](bool value) {
        if (Config::ErrorConfig* config = Config::ErrorConfig::Instance()) config->EnableAutoDetectError = value;
      });
  // Thrown out of the panel's click, it reaches the frame loop and the log like any other.
  debug.AddButton("Trigger Error", TAB,
                  [] { throw std::logic_error("Null reference raised from the debug panel"); });
  debug.AddInspector("Error Count", TAB,
                     [progress] { return progress != nullptr ? std::to_string(progress->ErrorCount()) : std::string(); });
}

}  // namespace Halvex::Framework::Error
