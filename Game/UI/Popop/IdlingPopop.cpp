/*
 * Polls each frame until neither a tutorial nor a main animation is running, then plays the idle
 * clip and sets _startLoopAnim, which blocks further plays until ResetState.
 */
#include "Game/UI/Popop/IdlingPopop.h"

#include "Engine/Core/GameObject.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

void IdlingPopop::Awake() { _animation = gameObject().GetComponent<Engine::Animation>(); }

void IdlingPopop::Update() {
  if (_startLoopAnim || UIPopupMain::IsTutorialRunning()) return;
  Engine::Animation* animation = _animation.Get();
  if (animation == nullptr || UIPopupMain::IsPlayingMainAnimation(animation)) return;
  animation->Play(IDLE_CLIP);
  _startLoopAnim = true;
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
