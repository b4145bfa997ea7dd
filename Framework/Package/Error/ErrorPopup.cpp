#include "Framework/Package/Error/ErrorPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Halvex::Framework::Error {

namespace {

// Labels draw each line as it stands, so a long caption is broken at spaces into lines that fit
// the label's width. A glyph of the interface font is on average about 0.55 of the font size wide.
std::string FitToWidth(const std::string& text, const Engine::Text& label) {
  const float width = Engine::RectTransform::Of(label.gameObject()).rect().width;
  if (!(width > 0.0f)) return text;  // a label without a width of its own draws the text as given
  const float glyph = 0.55f * static_cast<float>(label.fontSize() > 0 ? label.fontSize() : 1);
  const std::size_t perLine = static_cast<std::size_t>(std::max(1.0f, width / glyph));
  std::string fitted;
  std::size_t lineLength = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\n') {
      fitted += '\n';
      lineLength = 0;
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
    const std::string word = text.substr(at, end - at);
    if (lineLength > 0 && lineLength + 1 + word.size() > perLine) {
      fitted += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      fitted += ' ';
      ++lineLength;
    }
    fitted += word;
    lineLength += word.size();
    at = end < text.size() && text[end] == ' ' ? end + 1 : end;
  }
  return fitted;
}

}  // namespace

void ErrorPopup::Bind(Engine::Ref<Engine::Button> sendMailButton, Engine::Ref<Engine::Text> sendMailText,
                      Engine::Ref<Engine::Text> popupTitle, Engine::Ref<Engine::Text> popupCaption) {
  _sendMailButton = sendMailButton;
  _sendMailText = sendMailText;
  _popupTitle = popupTitle;
  _popupCaption = popupCaption;
}

void ErrorPopup::Awake() {
  if (Engine::Button* button = _sendMailButton.Get()) {
    clickSubscription_ = button->onClick().Add([this] { SendEmail(); });
  }
}

void ErrorPopup::ShowError(const ErrorString& errorString, std::function<void()> onSendEmailCallback) {
  _erorString = errorString;
  _onSendEmailCallback = std::move(onSendEmailCallback);
  RefreshPopupText();
}

void ErrorPopup::RefreshPopupText() {
  if (!_erorString) return;
  if (Engine::Text* title = _popupTitle.Get()) title->SetText(_erorString->popupTitle);
  if (Engine::Text* caption = _popupCaption.Get()) caption->SetText(FitToWidth(_erorString->popupCaption, *caption));
  if (Engine::Text* label = _sendMailText.Get()) label->SetText(_erorString->buttonEmailText);
}

void ErrorPopup::SendEmail() {
  if (!_onSendEmailCallback) return;
  // A copy runs, so an error shown while the action works may replace the held one safely.
  const std::function<void()> action = _onSendEmailCallback;
  action();
}

}  // namespace Halvex::Framework::Error
