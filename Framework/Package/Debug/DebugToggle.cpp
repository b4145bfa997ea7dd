/*
 * Mirrors a bool between a getter, a switch widget and a setter. Each LateUpdate copies the
 * getter's value to the widget, and a user's change returns through UpdateValue; currentValue is
 * the copy both share.
 */
#include "Framework/Package/Debug/DebugToggle.h"

#include <optional>
#include <utility>

namespace Halvex::Framework::Debug {

void DebugToggle::Init(const std::string& Caption, std::function<bool()> ValueGetter,
                       std::function<void(bool)> ValueSetter) {
  SetCaption(Caption);
  valueGetter = std::move(ValueGetter);
  valueSetter = std::move(ValueSetter);
  UpdateToggle();
}

void DebugToggle::UpdateToggle() {
  if (OwnerGone()) return;
  if (valueGetter) {
    // A getter that throws yields no value, so the switch keeps the last state read.
    if (const std::optional<bool> value = Read(valueGetter)) currentValue = *value;
  }
  // Shown without notifying: only a user change reaches the setter.
  if (Engine::Toggle* widget = toggle.Get(); widget != nullptr && widget->isOn() != currentValue) {
    widget->SetIsOn(currentValue, false);
  }
}

void DebugToggle::UpdateValue() {
  if (OwnerGone()) return;
  if (Engine::Toggle* widget = toggle.Get()) currentValue = widget->isOn();
  if (valueSetter) valueSetter(currentValue);
}

}  // namespace Halvex::Framework::Debug
