#pragma once
#include <functional>
#include <string>

#include "Engine/UI/InputField.h"
#include "Framework/Package/Debug/DebugInputType.h"
#include "Framework/Package/Debug/DebugUI.h"

namespace Halvex::Framework::Debug {

/// A text field of an input kind that shows its getter's text while it is not being edited;
/// an edit hands the field's text to the setter.
class DebugInput : public DebugUI {
 public:
  void Init(const std::string& Caption, std::function<std::string()> ValueGetter,
            std::function<void(const std::string&)> ValueSetter, DebugInputType InputType);
  void SetInput(Engine::Ref<Engine::InputField> field) { input = field; }
  /// Bound to the end of an edit.
  void UpdateValue();
  const std::string& CurrentValue() const { return currentValue; }

 protected:
  void LateUpdate() override { UpdateInputField(); }

 private:
  void UpdateInputField();

  Engine::Ref<Engine::InputField> input;
  std::function<std::string()> valueGetter;
  std::function<void(const std::string&)> valueSetter;
  std::string currentValue;
};

}  // namespace Halvex::Framework::Debug
