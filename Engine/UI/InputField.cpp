/*
 * Holds a field's text, filters what enters it and keeps the label and placeholder in step. Whole
 * strings go through Set and Validated, typed characters through TypeCharacter; both paths ask
 * Accepts about one character, given the text before it. The label is updated before listeners
 * hear of a change. Editing needs the focused flag, which BeginEdit and EndEdit flip before they
 * call the event system, so a nested call returns at once.
 */
#include "Engine/UI/InputField.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Utf8.h"

namespace Engine {

namespace {
constexpr std::string_view kEmailSpecials = "!#$%&'*+-/=?^_`{|}~";

// Surrogates and values above 0x10FFFF are refused as they have no valid UTF-8 form.
bool IsCharacter(char32_t cp) {
  // A single-line field takes no control characters.
  return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) && cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0);
}

bool IsDigit(char32_t cp) { return cp >= '0' && cp <= '9'; }
bool IsAsciiLetter(char32_t cp) { return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'); }

}  // namespace

// The caller passes the character count of current, which differs from its byte size; a limit of 0
// means none.
bool InputField::Accepts(const std::string& current, std::size_t count, char32_t c) const {
  if (!IsCharacter(c)) return false;
  if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) return false;
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Integer:
      return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::Decimal:
      return IsDigit(c) || (c == '-' && current.empty()) ||
             (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Email:
      // The text "a..b@@c" comes out as "a.b@c".
      if (IsAsciiLetter(c) || IsDigit(c)) return true;
      if (c == '@') return current.find('@') == std::string::npos;
      if (c == '.') return !current.empty() && current.back() != '.' && current.back() != '@';
      // The range test must precede the cast, which could turn U+0121 into '!'.
      return c < 0x80 && kEmailSpecials.find(static_cast<char>(c)) != std::string_view::npos;
  }
  return false;
}

std::string InputField::Validated(std::string_view text) const {
  std::string out;
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const char32_t c = Utf8::Decode(text, i, length);
    i += length;
    // A refused character is dropped and the rest kept, so "1a2" becomes "12" in an Integer field.
    if (!Accepts(out, count, c)) continue;
    Utf8::Append(c, out);
    ++count;
  }
  return out;
}

void InputField::Set(std::string_view text, bool notify) {
  // Built apart from text_, since SetContentType and SetCharacterLimit pass text_ itself as the
  // view.
  std::string validated = Validated(text);
  if (validated == text_) return;
  text_ = std::move(validated);
  UpdateLabel();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetTextComponent(Ref<Text> text) {
  textComponent_ = text;
  if (Text* label = textComponent_.Get()) label->SetMarkupEnabled(false);
  UpdateLabel();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

void InputField::SetContentType(ContentType type) {
  if (type == contentType_) return;
  contentType_ = type;
  Set(text_, true);
  // Set skips the label when the text stays the same, yet switching to or from Password still
  // changes what it shows.
  UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
  limit = std::max(limit, 0);
  if (limit == characterLimit_) return;
  characterLimit_ = limit;
  Set(text_, true);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent_.Get()) {
    if (contentType_ == ContentType::Password) {
      label->SetText(std::string(Utf8::Count(text_), '*'));
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* hint = placeholder_.Get()) hint->SetEnabled(text_.empty());
}

void InputField::BeginEdit() {
  if (focused_ || !Responds()) return;
  focused_ = true;
  if (EventSystem* events = EventSystem::current()) events->SetFocus(&gameObject());
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  // Gives up the focus only while this object holds it, so another holder keeps its own.
  if (EventSystem* events = EventSystem::current(); events != nullptr && events->focusedObject() == &gameObject()) {
    events->SetFocus(nullptr);
  }
  onEndEdit_.Invoke(text_);
}

bool InputField::TypeCharacter(char32_t character) {
  if (!focused_ || !Accepts(text_, Utf8::Count(text_), character)) return false;
  Utf8::Append(character, text_);
  UpdateLabel();
  onValueChanged_.Invoke(text_);
  return true;
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  // Erases from the last character's first byte to the end, so a multi-byte character goes whole.
  text_.erase(Utf8::LastCharacterStart(text_));
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEvent& /*event*/) {
  if (Responds()) BeginEdit();
}

}  // namespace Engine
