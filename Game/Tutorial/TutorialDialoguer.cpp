/*
 * Shows the dialogue of a lesson step and hands control back to the lesson. TypeDialogue types the
 * text, waits for a tap to be released and then asks for the next step; SetDialogueHeight moves
 * the panel and asks at once. Update and the typing routine share _hasSkipped, which tells a tap
 * that fills in the text from a tap that moves on.
 */
#include "Game/Tutorial/TutorialDialoguer.h"

#include <string_view>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Engine/UI/Utf8.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

namespace {

void SetScale(Engine::RectTransform* rect, float scale) {
  if (rect != nullptr) rect->transform().SetLocalScale({scale, scale, 1.0f});
}

void Advance() {
  if (TutorialMain* lesson = Shell::PQ::Tutorial::Main()) lesson->NextStep();
}

}  // namespace

void TutorialDialoguer::Awake() {
  if (Engine::Animator* panel = animator.Get()) {
    // The panel's closing clip ends by putting the lesson's screen away, unless a new lesson
    // took it over meanwhile.
    _outEvent = Engine::ClipEventHandlers::For(panel->gameObject()).Add(OUT_EVENT, [this] {
      const TutorialMain* lesson = Shell::PQ::Tutorial::Main();
      if (lesson == nullptr || !lesson->onProgress) HideMainComponent();
    });
  }
}

void TutorialDialoguer::Update() {
  if (Engine::Input::PointerDown()) _hasSkipped = false;
}

// The text is taken by value because the routine lives on across frames, when the caller's string
// may be gone.
Engine::Routine TutorialDialoguer::TypeDialogue(std::string text) {
  SetScale(bubbleRect.Get(), 1.0f);
  _waitingForTap = false;
  if (Engine::GameObject* icon = continueIcon.Get()) icon->SetActive(false);
  Engine::Text* label = dialogue.Get();
  if (textSpeed <= 0.0f) {
    if (label != nullptr) label->SetText(text);
  } else {
    // The characters due by the time passed are shown each frame, so the pace holds whatever
    // the frame rate.
    std::string buffer;
    buffer.reserve(text.size());
    std::size_t at = 0;
    float due = textSpeed;  // the first character at once
    while (at < text.size()) {
      if (Engine::Input::PointerDown()) {
        buffer = text;
        at = text.size();
        // The release of this press must not also leave the dialogue. The mark holds until Update
        // sees the next press, whose release then moves on.
        _hasSkipped = true;
      }
      // textSpeed is seconds per character, and the rest carries over: at 0.05, a frame of 0.12
      // with nothing left in due shows two characters and keeps 0.02.
      while (at < text.size() && due >= textSpeed) {
        std::size_t length = 1;
        // Whole characters are appended, so the label is not handed a multi-byte character cut in
        // half.
        Engine::Utf8::Decode(text, at, length);
        buffer.append(text, at, length);
        at += length;
        due -= textSpeed;
      }
      if (label != nullptr) label->SetText(buffer);
      if (at < text.size()) {
        co_await Engine::NextFrame();
        due += Engine::Time::DeltaTime();
      }
    }
  }
  if (Engine::GameObject* icon = continueIcon.Get()) icon->SetActive(true);
  _waitingForTap = true;
  while (!(Engine::Input::PointerUp() && !_hasSkipped)) co_await Engine::NextFrame();
  _waitingForTap = false;
  if (Engine::GameObject* icon = continueIcon.Get()) icon->SetActive(false);
  Advance();
}

void TutorialDialoguer::SetDialogueHeight(float height) {
  if (Engine::RectTransform* panel = rect.Get()) panel->SetAnchoredPosition({panel->anchoredPosition().x, height});
  Advance();
}

void TutorialDialoguer::HideMainComponent() {
  if (const TutorialMain* lesson = Shell::PQ::Tutorial::Main()) {
    if (Engine::GameObject* overlay = lesson->overlay.Get()) overlay->SetActive(false);
  }
  if (Engine::GameObject* sign = signEffect.Get()) sign->SetActive(false);
  if (Engine::RectTransform* panel = rect.Get()) panel->gameObject().SetActive(false);
}

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
