#pragma once
#include <functional>
#include <string>

#include "Engine/UI/Toggle.h"
#include "Framework/Package/Debug/DebugUI.h"

namespace Halvex::Framework::Debug {

/// A switch that follows its getter and hands a user change to its setter.
class DebugToggle : public DebugUI {
 public:
  void Init(const std::string& Caption, std::function<bool()> ValueGetter, std::function<void(bool)> ValueSetter);
  void SetToggle(Engine::Ref<Engine::Toggle> widget) { toggle = widget; }
  /// Bound to the switch's change.
  void UpdateValue();
  bool CurrentValue() const { return currentValue; }

 protected:
  void LateUpdate() override { UpdateToggle(); }

 private:
  void UpdateToggle();

  Engine::Ref<Engine::Toggle> toggle;
  std::function<bool()> valueGetter;
  std::function<void(bool)> valueSetter;
  bool currentValue = false;
};

}  // namespace Halvex::Framework::Debug
