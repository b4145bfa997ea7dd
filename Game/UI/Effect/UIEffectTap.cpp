/*
 * Chooses a sprite each time the splash is enabled and hides the object when its clip ends,
 * stepping a static index that turns round at either end of the table.
 */
#include "Game/UI/Effect/UIEffectTap.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/UIMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Effect {

void UIEffectTap::Awake() {
  _endEvent = Engine::ClipEventHandlers::For(gameObject()).Add(END_EVENT, [this] { Deactivate(); });
}

void UIEffectTap::OnEnable() {
  const UIMain* display = Shell::PQ::UI::Main();
  if (display == nullptr || display->tapEffectSprites.empty()) return;
  // With three sprites and the initial state, successive splashes take 1, 2, 1, 0, 1: the step
  // comes before the draw, so index 0 is not the first shown.
  const int last = static_cast<int>(display->tapEffectSprites.size()) - 1;
  // A single sprite has nowhere to step; a shorter table than before pulls the index back in.
  int next = last == 0 ? 0 : std::clamp(_lastIndex + (_isForward ? 1 : -1), 0, last);
  if (next == last) _isForward = false;
  if (next == 0) _isForward = true;
  _lastIndex = next;
  _index = next;
  if (Engine::Image* splash = image.Get()) {
    splash->SetSprite(display->tapEffectSprites[static_cast<std::size_t>(next)]);
    splash->SetNativeSize();
  }
}

void UIEffectTap::Deactivate() { gameObject().SetActive(false); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Effect
