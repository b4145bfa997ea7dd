/*
 * Puts a start button and four read-only rows for the device service on the debug panel. The rows
 * exist before the button is pressed, so the service can be queried before its `Init` has run.
 * Their callbacks capture nothing and ask the service anew on each call.
 */
#include "Framework/Sample/Device/DeviceExample.h"

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Device/DeviceManager.h"

namespace Halvex::Framework::Sample::Device {

using Framework::Core::QVR;

void DeviceExample::Start() {
  constexpr const char* tab = "Example/Device";
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", tab, [] { QVR::Device().Init(); });
  debug.AddInspector("Device ID", tab, [] { return QVR::Device().GetDeviceID(); });
  debug.AddInspector("Country ID", tab, [] { return QVR::Device().GetCountryID(); });
  debug.AddInspector("Language ID", tab, [] { return QVR::Device().GetLanguageID(); });
  debug.AddInspector("Is Network Time", tab,
                     [] { return Framework::Core::StringFormat::ToText(QVR::Device().IsNetworkTimeEnabled()); });
}

}  // namespace Halvex::Framework::Sample::Device
