#pragma once
// A single-line text field. A click focuses it; while focused it takes typed characters, each
// checked against the content type and the character limit; it loses focus when a press lands
// elsewhere or EndEdit is called, and then reports onEndEdit. Text set from code is checked the
// same way. Text is UTF-8; the limit counts characters, not bytes.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

class InputField final : public Selectable, public IPointerClickHandler, public IFocusHandler {
 public:
  enum class ContentType {
    Standard,
    /// Digits with an optional leading minus.
    Integer,
    /// Digits with an optional leading minus and one decimal point.
    Decimal,
    /// Letters, digits, one '@', no two dots in a row, and the characters addresses allow.
    Email,
    /// Any text, shown as '*'.
    Password,
  };

  const std::string& text() const { return text_; }
  /// Listeners hear of a real change unless `notify` is off.
  void SetText(std::string_view text, bool notify = true) { Set(text, notify); }

  /// The label that shows the text (markup off, so typed tags stay text).
  Ref<Text> textComponent() const { return textComponent_; }
  void SetTextComponent(Ref<Text> text);
  /// Shown only while the text is empty.
  Ref<Graphic> placeholder() const { return placeholder_; }
  void SetPlaceholder(Ref<Graphic> placeholder);

  ContentType contentType() const { return contentType_; }
  /// The current text is checked again under the new type.
  void SetContentType(ContentType type);
  /// Most characters the text may hold; 0 for no limit. A shorter limit cuts the text.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  void BeginEdit();
  /// Ends editing and reports onEndEdit with the text; nothing when not editing.
  void EndEdit();
  /// Types one character at the end, as a keyboard would, while focused; false when refused.
  bool TypeCharacter(char32_t character);
  /// Removes the last character while focused.
  void Backspace();

  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }

  void OnPointerClick(PointerEvent& event) override;
  void OnFocusGained() override { BeginEdit(); }
  void OnFocusLost() override { EndEdit(); }

 protected:
  void OnWidgetEnabled() override { UpdateLabel(); }
  void OnWidgetDisabled() override { EndEdit(); }

 private:
  void Set(std::string_view text, bool notify);
  // Whether `character` may follow `current`, which holds `count` characters.
  bool Accepts(const std::string& current, std::size_t count, char32_t character) const;
  std::string Validated(std::string_view text) const;
  void UpdateLabel();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
  bool focused_ = false;
  Event<const std::string&> onValueChanged_;
  Event<const std::string&> onEndEdit_;
};

}  // namespace Engine
