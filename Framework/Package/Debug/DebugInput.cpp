/*
 * Shows a getter's text in an input field and passes finished edits to a setter. While the field
 * has focus the refresh stands back, and once the edit ends UpdateValue takes the field's text.
 */
#include "Framework/Package/Debug/DebugInput.h"

#include <optional>
#include <utility>

namespace Halvex::Framework::Debug {

namespace {
Engine::InputField::ContentType ContentTypeOf(DebugInputType type) {
  switch (type) {
    case DebugInputType::IntegerNumber:
      return Engine::InputField::ContentType::Integer;
    case DebugInputType::DecimalNumber:
      return Engine::InputField::ContentType::Decimal;
    case DebugInputType::Standard:
      break;
  }
  // Standard and any value outside the enum end here.
  return Engine::InputField::ContentType::Standard;
}
}  // namespace

void DebugInput::Init(const std::string& Caption, std::function<std::string()> ValueGetter,
                      std::function<void(const std::string&)> ValueSetter, DebugInputType InputType) {
  SetCaption(Caption);
  valueGetter = std::move(ValueGetter);
  valueSetter = std::move(ValueSetter);
  // The kind is set before the first text is filled in by the refresh below.
  if (Engine::InputField* field = input.Get()) field->SetContentType(ContentTypeOf(InputType));
  UpdateInputField();
}

void DebugInput::UpdateInputField() {
  if (OwnerGone()) return;
  Engine::InputField* field = input.Get();
  // Without this return, the refresh would overwrite what the user is typing.
  if (field != nullptr && field->isFocused()) return;
  if (valueGetter) {
    // A read without a result keeps the last text.
    if (std::optional<std::string> value = Read(valueGetter)) currentValue = std::move(*value);
  }
  if (field != nullptr && field->text() != currentValue) field->SetText(currentValue, false);
}

void DebugInput::UpdateValue() {
  if (OwnerGone()) return;
  // With no field attached, the setter receives the last known text.
  if (Engine::InputField* field = input.Get()) currentValue = field->text();
  if (valueSetter) valueSetter(currentValue);
}

}  // namespace Halvex::Framework::Debug
