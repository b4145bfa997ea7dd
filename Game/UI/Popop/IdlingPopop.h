#pragma once
// Base of the popups that loop their idle clip: once the show clip is over (and no lesson runs)
// the popup plays "pop_idle", once per showing. Popups call ResetState each time they become
// active so the loop starts again after the next show.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class IdlingPopop : public Engine::Behaviour {
 public:
  static constexpr const char* IDLE_CLIP = "pop_idle";

  /// Lets the idle loop start again after the next show clip.
  virtual void ResetState() { _startLoopAnim = false; }
  bool startLoopAnim() const { return _startLoopAnim; }

 protected:
  /// Takes the popup's own animation player; overrides call it first, then wire their buttons.
  void Awake() override;
  void Update() override;

  Engine::Ref<Engine::Animation> _animation;
  bool _startLoopAnim = false;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
