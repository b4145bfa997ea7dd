#pragma once
// The guide's speech in a lesson: a panel with the guide's picture and a speech bubble whose text
// types itself in character by character. A press while it types shows the whole line; a later
// tap (press and release) goes on to the next step, so the skipping press never also advances.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialDialoguer : public Engine::Behaviour {
 public:
  /// The animator's triggers and the event that ends its "Out" clip.
  static constexpr const char* IN_TRIGGER = "In";
  static constexpr const char* OUT_TRIGGER = "Out";
  static constexpr const char* OUT_EVENT = "TutorialDialogueOut";

  /// Seconds per character; 0 or less shows a line at once.
  float textSpeed = 0.015f;
  /// The dialogue panel.
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::Animator> animator;
  /// The guide's picture.
  Engine::Ref<Engine::Image> person;
  Engine::Ref<Engine::Text> dialogue;
  Engine::Ref<Engine::GameObject> continueIcon;
  Engine::Ref<Engine::GameObject> signEffect;
  /// The speech bubble.
  Engine::Ref<Engine::RectTransform> bubbleRect;
  Engine::Ref<Engine::RectTransform> dialogueRect;

  /// Types `text` into the bubble, then waits for the tap that calls the sequencer's NextStep.
  Engine::Routine TypeDialogue(std::string text);
  /// The panel's anchored y becomes `height` (x kept); then the sequencer's NextStep.
  void SetDialogueHeight(float height);
  /// Hides the lesson's overlay, the sign effect and the panel.
  void HideMainComponent();
  /// The line is fully shown and waits for the tap.
  bool isWaitingForTap() const { return _waitingForTap; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _hasSkipped = false;
  bool _waitingForTap = false;
  Engine::Subscription _outEvent;
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
