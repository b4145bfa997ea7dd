#pragma once
#include <functional>
#include <string>

#include "Engine/UI/Slider.h"
#include "Framework/Package/Debug/DebugUI.h"

namespace Halvex::Framework::Debug {

/// A slider from MinValue to MaxValue labelled "[caption] : value".
class DebugSlider : public DebugUI {
 public:
  void Init(const std::string& Caption, std::function<float()> ValueGetter, std::function<void(float)> ValueSetter,
            float MinValue, float MaxValue);
  void SetSlider(Engine::Ref<Engine::Slider> widget) { slider = widget; }
  /// Bound to a move of the handle.
  void UpdateValue();
  float CurrentValue() const { return currentValue; }
  /// At most two decimals, no trailing zeros: 0.5 gives "0.5", 2 gives "2".
  static std::string FormatValue(float value);

 protected:
  void LateUpdate() override { UpdateSlider(); }

 private:
  void UpdateSlider();
  void UpdateText();

  Engine::Ref<Engine::Slider> slider;
  std::function<float()> valueGetter;
  std::function<void(float)> valueSetter;
  float currentValue = 0.0f;
  float startValue = 0.0f;
  float rangeValue = 0.0f;
};

}  // namespace Halvex::Framework::Debug
