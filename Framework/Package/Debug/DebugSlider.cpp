/*
 * Ties a slider widget, whose handle runs from 0 to 1, to a value in the caller's own range. Each
 * LateUpdate pulls the getter's value into the handle, and a move of the handle goes the other
 * way, through UpdateValue to the setter. Both directions meet in currentValue, which the label
 * prints.
 */
#include "Framework/Package/Debug/DebugSlider.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace Halvex::Framework::Debug {

void DebugSlider::Init(const std::string& Caption, std::function<float()> ValueGetter,
                       std::function<void(float)> ValueSetter, float MinValue, float MaxValue) {
  SetCaption(Caption);
  valueGetter = std::move(ValueGetter);
  valueSetter = std::move(ValueSetter);
  startValue = MinValue;
  rangeValue = MaxValue - MinValue;
  UpdateSlider();
}

std::string DebugSlider::FormatValue(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  std::string text(buffer);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A small negative such as -0.001 prints as "-0.00" and is stripped to "-0", so the sign is
  // dropped here.
  if (text == "-0") text = "0";
  return text;
}

void DebugSlider::UpdateSlider() {
  if (OwnerGone()) return;
  if (valueGetter) {
    if (const std::optional<float> value = Read(valueGetter)) currentValue = *value;
  }
  Engine::Slider* widget = slider.Get();
  // A range of zero has no position to compute, so the handle stays put while the label still
  // updates.
  if (widget != nullptr && rangeValue != 0.0f) {
    const float position = (currentValue - startValue) / rangeValue;
    // Set without notifying; otherwise the refresh would come back through UpdateValue and call
    // the setter.
    if (std::isfinite(position) && widget->value() != position) widget->SetValue(position, false);
  }
  UpdateText();
}

void DebugSlider::UpdateValue() {
  if (OwnerGone()) return;
  // With a range of 10 to 20, a handle at 0.25 gives 10 + 0.25 * 10 = 12.5.
  if (Engine::Slider* widget = slider.Get()) currentValue = startValue + widget->value() * rangeValue;
  if (valueSetter) valueSetter(currentValue);
  UpdateText();
}

void DebugSlider::UpdateText() {
  Engine::Text* label = captionText.Get();
  if (label == nullptr) return;
  const std::string shown = "[" + caption + "] : " + FormatValue(currentValue);
  if (label->text() != shown) label->SetText(shown);
}

}  // namespace Halvex::Framework::Debug
