/*
 * Enters an interface element in the spotlight's map of targets and settles which action belongs
 * to it. An element whose id is filled in before Awake registers itself there; one with an empty
 * id waits for a call to Register.
 */
#include "Game/Tutorial/TutorialSpotlightable.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Shell/DraggableButton.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialSpotlight.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

bool TutorialSpotlightable::IsKnownTarget(std::string_view targetId) {
  return std::ranges::find(TARGET_IDS, targetId) != TARGET_IDS.end();
}

void TutorialSpotlightable::Awake() {
  // A highlighted copy carries this component too; only the element itself registers.
  if (gameObject().Name().find("Clone") != std::string::npos) return;
  originRect = GetComponent<Engine::RectTransform>();
  // A callback set beforehand is passed along, so it wins over the defaults in Register.
  if (!id.empty()) Register(id, callback);
}

// The defaults are tried in the order button, drag button, world label. An element that matches
// none of them is still entered, with an empty callback.
void TutorialSpotlightable::Register(const std::string& targetId, std::function<void()> targetCallback) {
  id = targetId;
  if (!targetCallback) {
    if (Engine::Button* button = GetComponent<Engine::Button>()) {
      // The lambda holds a Ref and asks it at each call, so a button destroyed in the meantime
      // turns the tap into nothing.
      Engine::Ref<Engine::Button> ref(button);
      targetCallback = [ref] {
        if (Engine::Button* target = ref.Get()) target->onClick().Invoke();
      };
    } else if (Shell::DraggableButton* drag = GetComponent<Shell::DraggableButton>()) {
      Engine::Ref<Shell::DraggableButton> ref(drag);
      targetCallback = [ref] {
        if (Shell::DraggableButton* target = ref.Get(); target != nullptr && target->onClick) target->onClick();
      };
    } else if (gameObject().Name().find("World UI") != std::string::npos) {
      targetCallback = [] {
        Framework::Core::QVR::Audio().PlaySFX("tap", false);
        if (Vorn::VornModifier* modifier = Shell::PQ::Vorn::Modifier()) modifier->FasterCycle();
      };
    }
  }
  callback = std::move(targetCallback);
  // Without a spotlight the id and callback are stored but no map entry is made.
  if (TutorialSpotlight* spotlight = Shell::PQ::Tutorial::Spotlight()) spotlight->spotlights[id] = this;
}

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
