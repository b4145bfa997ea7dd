#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "Framework/Package/Debug/DebugUI.h"

namespace Halvex::Framework::Debug {

/// A choice among option texts whose index follows its getter. Shown as the chosen option
/// between a previous and a next arrow; a choice hands the new index to the setter.
class DebugDropdown : public DebugUI {
 public:
  void Init(const std::string& Caption, std::function<int()> ValueGetter, std::function<void(int)> ValueSetter,
            std::vector<std::string> Options, std::function<std::vector<std::string>()> OptionsGetter);
  void SetOptionText(Engine::Ref<Engine::Text> text) { optionText = text; }
  /// A user choice of option `val`.
  void UpdateValue(int val);
  /// The arrows: the option before or after the current one, wrapping round.
  void Step(int delta);

  int CurrentValue() const { return currentValue; }
  const std::vector<std::string>& CurrentOptions() const { return currentOptions; }
  /// The option text on display; empty when the index is outside the options.
  std::string ShownOption() const;

 protected:
  void LateUpdate() override { UpdateDropdown(); }

 private:
  void UpdateDropdown();
  void ShowChoice();

  Engine::Ref<Engine::Text> optionText;
  std::function<int()> valueGetter;
  std::function<std::vector<std::string>()> optionsGetter;
  std::function<void(int)> valueSetter;
  int currentValue = 0;
  std::vector<std::string> currentOptions;
};

}  // namespace Halvex::Framework::Debug
