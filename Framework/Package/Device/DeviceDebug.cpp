/*
 * Fills the device page of the debug panel with identifier read-outs and with controls that try
 * out mail, toast and clipboard. Nothing is read from the device here: the callbacks ask the
 * device manager when the panel runs them.
 */
#include "Framework/Package/Device/DeviceDebug.h"

#include <memory>
#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Device/DeviceManager.h"

namespace Halvex::Framework::Device {

void DeviceDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  DeviceManager& device = Core::QVR::Device();

  // The lambdas refer to the manager itself, not to the local name, so they stay valid after Init
  // as long as the manager lives.
  debug.AddInspector("Device ID", kIdentifierTab, [&device] { return device.GetDeviceID(); });
  debug.AddInspector("Country ID", kIdentifierTab, [&device] { return device.GetCountryID(); });
  debug.AddInspector("Language ID", kIdentifierTab, [&device] { return device.GetLanguageID(); });

  debug.AddButton("Send Email", kUtilityTab,
                  [&device] { device.SendEmail(kSampleMailAddress, "Mail Subject", "Email Body"); });
  debug.AddButton("Show Toast", kUtilityTab, [&device] { device.ShowToast("toast text"); });
  // The text the clipboard buttons copy from and paste into, shared by their callbacks.
  auto sourceText = std::make_shared<std::string>("StringToCopy");
  debug.AddInput(
      "Source Text", kUtilityTab, [sourceText] { return *sourceText; },
      [sourceText](const std::string& text) { *sourceText = text; }, Debug::DebugInputType::Standard);
  // Each callback holds its own shared pointer, which keeps the string alive once Init returns; a
  // paste therefore changes what the input's getter returns.
  debug.AddButton("Copy To Clipboard", kUtilityTab, [&device, sourceText] { device.CopyToClipboard(*sourceText); });
  debug.AddButton("Paste From Clipboard", kUtilityTab,
                  [&device, sourceText] { *sourceText = device.PasteFromClipboard(); });
}

}  // namespace Halvex::Framework::Device
