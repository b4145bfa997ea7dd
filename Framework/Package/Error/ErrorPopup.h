#pragma once
#include <functional>
#include <optional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Error/ErrorString.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Halvex::Framework::Error {

/// The error popup, on the root of its template: a title, a caption and one button whose
/// action the error service sets.
class ErrorPopup final : public Engine::Behaviour {
 public:
  /// The template's widgets; any of them may be left empty.
  void Bind(Engine::Ref<Engine::Button> sendMailButton, Engine::Ref<Engine::Text> sendMailText,
            Engine::Ref<Engine::Text> popupTitle, Engine::Ref<Engine::Text> popupCaption);

  /// Keeps the texts and the button's action, then shows the texts.
  void ShowError(const ErrorString& errorString, std::function<void()> onSendEmailCallback);
  /// Writes the held texts into the labels that exist; nothing before the first ShowError.
  void RefreshPopupText();
  /// Runs the button's action, when one is held.
  void SendEmail();

  /// The texts shown last; none before the first ShowError.
  const std::optional<ErrorString>& ShownString() const { return _erorString; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Button> _sendMailButton;
  Engine::Ref<Engine::Text> _sendMailText;
  Engine::Ref<Engine::Text> _popupTitle;
  Engine::Ref<Engine::Text> _popupCaption;
  std::optional<ErrorString> _erorString;
  std::function<void()> _onSendEmailCallback;
  Engine::Subscription clickSubscription_;
};

}  // namespace Halvex::Framework::Error
