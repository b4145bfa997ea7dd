/*
 * Keeps a chosen index and a list of options, refreshes both from getters, and shows the matching
 * text. A user's choice travels the other way: Step works out an index, and UpdateValue stores it,
 * hands it to the setter and redraws. The next refresh reads the getter again, so a value the
 * setter did not take is replaced by the getter's.
 */
#include "Framework/Package/Debug/DebugDropdown.h"

#include <optional>
#include <utility>

namespace Halvex::Framework::Debug {

void DebugDropdown::Init(const std::string& Caption, std::function<int()> ValueGetter,
                         std::function<void(int)> ValueSetter, std::vector<std::string> Options,
                         std::function<std::vector<std::string>()> OptionsGetter) {
  SetCaption(Caption);
  valueGetter = std::move(ValueGetter);
  valueSetter = std::move(ValueSetter);
  // Fixed options win; the getter is kept only when there are none.
  if (Options.empty()) optionsGetter = std::move(OptionsGetter);
  currentOptions = std::move(Options);
  UpdateDropdown();
}

void DebugDropdown::UpdateDropdown() {
  if (OwnerGone()) return;
  if (valueGetter) {
    // A read without a result keeps the last index.
    if (const std::optional<int> value = Read(valueGetter)) currentValue = *value;
  }
  if (optionsGetter) {
    // Replaced only when the texts differ, so a getter that builds its list anew each call
    // costs a comparison, not a rebuilt list.
    if (std::optional<std::vector<std::string>> options = Read(optionsGetter);
        options && *options != currentOptions) {
      currentOptions = std::move(*options);
    }
  }
  ShowChoice();
}

void DebugDropdown::ShowChoice() {
  Engine::Text* label = optionText.Get();
  if (label == nullptr) return;
  const std::string shown = ShownOption();
  // The label is touched only when its text differs, since this runs on each late update.
  if (label->text() != shown) label->SetText(shown);
}

std::string DebugDropdown::ShownOption() const {
  if (currentValue < 0 || currentValue >= static_cast<int>(currentOptions.size())) return {};
  return currentOptions[static_cast<std::size_t>(currentValue)];
}

void DebugDropdown::UpdateValue(int val) {
  if (OwnerGone()) return;
  currentValue = val;
  if (valueSetter) valueSetter(val);
  ShowChoice();
}

void DebugDropdown::Step(int delta) {
  const int count = static_cast<int>(currentOptions.size());
  if (count == 0) return;
  // An index outside the options steps as if it were 0.
  const int start = currentValue < 0 || currentValue >= count ? 0 : currentValue;
  // The added count is needed because % keeps the sign. With 3 options, stepping back from 0 gives
  // -1 % 3 = -1, then -1 + 3 = 2, the last option.
  UpdateValue(((start + delta) % count + count) % count);
}

}  // namespace Halvex::Framework::Debug
