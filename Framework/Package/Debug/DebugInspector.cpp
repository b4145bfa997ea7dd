/*
 * Shows a getter's text in a captioned row and copies it to the clipboard on a double tap. The
 * first tap raises a flag and starts a timer that lowers it; a tap that finds the flag raised does
 * the copy.
 */
#include "Framework/Package/Debug/DebugInspector.h"

#include <optional>
#include <utility>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"

namespace Halvex::Framework::Debug {

namespace {
// The time after a first tap in which a second one counts as a double tap.
constexpr float kDoubleTapSeconds = 0.3f;
}

void DebugInspector::Init(const std::string& Caption, std::function<std::string()> ValueGetter) {
  SetCaption(Caption);
  // Written after SetCaption so that the bracketed form is what remains on the label.
  if (Engine::Text* label = captionText.Get()) label->SetText("[" + caption + "]");
  valueGetter = std::move(ValueGetter);
  Refresh();
}

void DebugInspector::Refresh() {
  if (OwnerGone()) return;
  if (caption.empty() || !valueGetter) return;
  Engine::Text* label = valueText.Get();
  if (label == nullptr) return;
  const std::optional<std::string> value = Read(valueGetter);
  // A failed read shows a fixed text in place of the last value, so an old value is not mistaken
  // for a current one.
  const std::string shown = value ? *value : std::string(FAILED_VALUE);
  if (label->text() != shown) label->SetText(shown);
}

std::string DebugInspector::ShownValue() const {
  const Engine::Text* label = valueText.Get();
  return label != nullptr ? label->text() : std::string();
}

void DebugInspector::Click() {
  if (OwnerGone()) return;
  if (!onDoubleClick) {
    onDoubleClick = true;
    StartCoroutine(CancelDoubleClick());
    return;
  }
  onDoubleClick = false;
  if (!valueGetter) return;
  // Read afresh instead of taken from the label, so the failure text is never what gets copied.
  const std::optional<std::string> value = Read(valueGetter);
  if (!value) return;
  Device::DeviceManager& device = Core::QVR::Device();
  device.Init();
  device.CopyToClipboard(*value);
  device.ShowToast("Copied to Clipboard");
}

Engine::Routine DebugInspector::CancelDoubleClick() {
  co_await Engine::WaitForSeconds(kDoubleTapSeconds);
  onDoubleClick = false;
}

}  // namespace Halvex::Framework::Debug
