#include "Framework/Package/Error/ErrorPopup.h"

#include <utility>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Halvex::Framework::Error {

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
  if (Engine::Text* caption = _popupCaption.Get()) caption->SetText(_erorString->popupCaption);
  if (Engine::Text* label = _sendMailText.Get()) label->SetText(_erorString->buttonEmailText);
}

void ErrorPopup::SendEmail() {
  if (!_onSendEmailCallback) return;
  // A copy runs, so an error shown while the action works may replace the held one safely.
  const std::function<void()> action = _onSendEmailCallback;
  action();
}

}  // namespace Halvex::Framework::Error
