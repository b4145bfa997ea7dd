#pragma once
// The flying coin: from where it appears it closes in on the header's money counter, a tenth
// of the remaining way per frame, bumps the counter on arrival and goes back to its pool.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::UI::Effect {

class UIEffectCollect : public Engine::Behaviour {
 public:
  /// Share of the remaining distance covered each frame.
  static constexpr float FLIGHT_SHARE = 0.1f;
  /// The coin has arrived once this close to the counter in the x-y plane.
  static constexpr float ARRIVAL_DISTANCE = 0.7f;

  bool isCollecting() const { return _isCollecting; }

 protected:
  void OnEnable() override { _isCollecting = true; }
  void LateUpdate() override;

 private:
  bool _isCollecting = false;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Effect
