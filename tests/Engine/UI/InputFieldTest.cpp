#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "UIFixture.h"

namespace {

using Engine::InputField;
using Engine::UIDriver;

// A field at (360, 640) with its label and placeholder, and a backdrop to press elsewhere on.
class InputFields : public Testing::UIFixture {
 protected:
  InputFields() {
    auto& canvas = MakeCanvas("Canvas");
    MakeImage("Backdrop", canvas.transform(), {360, 640}, {720, 1280});
    auto& image = MakeImage("Name", canvas.transform(), {360, 640}, {300, 60});
    field_ = &image.gameObject().AddComponent<InputField>();
    label_ = &MakeRect("Text", image.transform(), {150, 30}, {300, 60}).gameObject().AddComponent<Engine::Text>();
    label_->SetRaycastTarget(false);
    hint_ = &MakeRect("Placeholder", image.transform(), {150, 30}, {300, 60}).gameObject().AddComponent<Engine::Text>();
    hint_->SetRaycastTarget(false);
    field_->SetTextComponent(label_);
    field_->SetPlaceholder(hint_);
    field_->onValueChanged().AddForever([this](const std::string& t) { changes_.push_back(t); });
    field_->onEndEdit().AddForever([this](const std::string& t) { ends_.push_back(t); });
  }

  InputField* field_ = nullptr;
  Engine::Text* label_ = nullptr;
  Engine::Text* hint_ = nullptr;
  std::vector<std::string> changes_;
  std::vector<std::string> ends_;
};

TEST_F(InputFields, ContentTypesDecideWhichCharactersAreTaken) {
  struct Case {
    InputField::ContentType type;
    std::string typed;
    std::string text;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {InputField::ContentType::Standard, "Vorn Baru! \xC3\x91", "Vorn Baru! \xC3\x91", "Vorn Baru! \xC3\x91"},
      {InputField::ContentType::Standard, "a\tb\nc", "abc", "abc"},
      {InputField::ContentType::Integer, "-12a-3 ", "-123", "-123"},
      {InputField::ContentType::Decimal, "-1.5.2x,", "-1.52", "-1.52"},
      {InputField::ContentType::Email, ".a..b@@c.d e\xC3\xA9+", "a.b@c.de+", "a.b@c.de+"},
      {InputField::ContentType::Email, "x@.y", "x@y", "x@y"},
      {InputField::ContentType::Password, "rah\xC3\xA4sia", "rah\xC3\xA4sia", "*******"},
  };
  for (const auto& c : cases) {
    field_->SetText("");
    field_->SetContentType(c.type);
    UIDriver::Type(*field_, c.typed);
    EXPECT_EQ(field_->text(), c.text) << c.typed;
    EXPECT_EQ(label_->text(), c.shown) << c.typed;
  }

  // Text set from code is held to the same rules, and so is the text kept when the type changes.
  field_->SetContentType(InputField::ContentType::Integer);
  field_->SetText("12ab-34");
  EXPECT_EQ(field_->text(), "1234");
  field_->SetContentType(InputField::ContentType::Standard);
  field_->SetText("1.5e3");
  field_->SetContentType(InputField::ContentType::Decimal);
  EXPECT_EQ(field_->text(), "1.53");
}

TEST_F(InputFields, TheCharacterLimitCountsCharactersNotBytes) {
  field_->SetCharacterLimit(4);
  EXPECT_EQ(UIDriver::Type(*field_, "\xC3\x80\xC3\x80\xC3\x80\xC3\x80\xC3\x80"), 4);
  EXPECT_EQ(field_->text(), "\xC3\x80\xC3\x80\xC3\x80\xC3\x80");
  EXPECT_EQ(UIDriver::Type(*field_, "\b\bxyz"), 2);  // two deleted, two more fit
  EXPECT_EQ(field_->text(), "\xC3\x80\xC3\x80xy");
  field_->SetCharacterLimit(3);
  EXPECT_EQ(field_->text(), "\xC3\x80\xC3\x80x");
  field_->SetText("abcdef");
  EXPECT_EQ(field_->text(), "abc");
}

TEST_F(InputFields, AClickFocusesAndAPressElsewhereEndsTheEdit) {
  EXPECT_TRUE(hint_->Enabled());
  EXPECT_FALSE(field_->TypeCharacter('a'));  // no keyboard without focus

  EXPECT_TRUE(UIDriver::Click(field_->gameObject()));
  EXPECT_TRUE(field_->isFocused());
  EXPECT_EQ(events_->focusedObject(), &field_->gameObject());
  for (char c : std::string("<size=90>x")) field_->TypeCharacter(static_cast<char32_t>(c));
  EXPECT_FALSE(hint_->Enabled());
  EXPECT_EQ(changes_.size(), 10u);
  EXPECT_EQ(changes_.back(), "<size=90>x");
  // Typed tags stay as typed: the label shows them instead of obeying them.
  EXPECT_EQ(label_->visibleText(), "<size=90>x");
  EXPECT_TRUE(ends_.empty());

  Tap({50, 50});
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(events_->focusedObject(), nullptr);
  EXPECT_EQ(ends_, (std::vector<std::string>{"<size=90>x"}));

  // Switching the field off while editing ends the edit too.
  Tap({360, 640});
  EXPECT_TRUE(field_->isFocused());
  field_->SetEnabled(false);
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(ends_.size(), 2u);

  field_->SetEnabled(true);
  field_->SetInteractable(false);
  Tap({360, 640});
  EXPECT_FALSE(field_->isFocused());
}

TEST_F(InputFields, TypingByPathReachesTheFieldAndReportsTheEnd) {
  EXPECT_EQ(UIDriver::Type("Canvas/Name", "Kos Melati"), 10);
  EXPECT_EQ(field_->text(), "Kos Melati");
  EXPECT_EQ(ends_, (std::vector<std::string>{"Kos Melati"}));
  EXPECT_EQ(UIDriver::Type("Canvas/Nowhere", "x"), -1);
  EXPECT_TRUE(log_.Contains("no input field at 'Canvas/Nowhere'"));
}

// The keyboard reaches the field through the input queue, in the order the keys were struck,
// however many land in one frame.
TEST_F(InputFields, KeyboardEditsReachTheFocusedFieldInTheOrderTyped) {
  using Engine::InputEvent;
  using Engine::KeyCode;
  const auto post = [](const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) Engine::Input::Post(e);
  };
  const auto text = [](std::u32string_view typed) {
    std::vector<InputEvent> events;
    for (char32_t c : typed) events.push_back(InputEvent::Text(c));
    return events;
  };
  const auto backspace = std::vector<InputEvent>{InputEvent::KeyDown(KeyCode::Backspace),
                                                 InputEvent::KeyUp(KeyCode::Backspace)};

  // Nothing focused: typing changes nothing.
  post(text(U"abc"));
  StepFrames(3);
  EXPECT_EQ(field_->text(), "");

  Tap({360, 640});
  ASSERT_TRUE(field_->isFocused());
  // "Kos", Backspace, "té" in one burst: the deletion hits the 's', not the 'é'.
  post(text(U"Kos"));
  post(backspace);
  post(text(U"té"));
  StepFrames(4);
  EXPECT_EQ(field_->text(), "Kot\xC3\xA9");
  EXPECT_EQ(label_->text(), "Kot\xC3\xA9");

  // More characters than one frame takes still all arrive, in order.
  std::u32string many(Engine::Input::kMaxTypedPerFrame + 6, U'x');
  many.back() = U'z';
  field_->SetText("");
  post(text(many));
  StepFrames(3);
  EXPECT_EQ(field_->text(), std::string(many.size() - 1, 'x') + "z");

  // Return ends the edit with the text.
  post({InputEvent::KeyDown(KeyCode::Return), InputEvent::KeyUp(KeyCode::Return)});
  StepFrames(2);
  EXPECT_FALSE(field_->isFocused());
  ASSERT_FALSE(ends_.empty());
  EXPECT_EQ(ends_.back(), field_->text());
}

}  // namespace
