#pragma once
// The tap splash. Each splash that appears takes the next frame of the display's splash
// sprites, running up to the last and back down to the first; the order is shared by every
// splash of the process. Its clip's end event deactivates it, back to its pool.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Halvex::Vadozu::Pyrel::UI::Effect {

class UIEffectTap : public Engine::Behaviour {
 public:
  /// The clip event that ends a splash.
  static constexpr const char* END_EVENT = "Deactivate";

  Engine::Ref<Engine::Image> image;

  /// Sends the splash back to its pool.
  void Deactivate();
  /// The sprite index this splash took when it appeared; -1 before.
  int index() const { return _index; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  inline static int _lastIndex = 0;
  inline static bool _isForward = true;

  int _index = -1;
  Engine::Subscription _endEvent;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Effect
