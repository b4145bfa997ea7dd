/*
 * Eases the coin toward a target re-read each frame, so it follows a counter that moves; without a
 * display it waits where it is.
 */
#include "Game/UI/Effect/UIEffectCollect.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Animation.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/UIMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Effect {

void UIEffectCollect::LateUpdate() {
  if (!_isCollecting) return;
  UIMain* display = Shell::PQ::UI::Main();
  if (display == nullptr) return;
  const Engine::Vector3 target = display->coinWorldPos();
  const Engine::Vector3 from = transform().position();
  const Engine::Vector3 at = from + (target - from) * FLIGHT_SHARE;
  transform().SetPosition(at);
  // Each frame leaves nine tenths of the gap, so a radius ends the flight: from 7 units away the
  // coin arrives on frame 22.
  if (std::hypot(target.x - at.x, target.y - at.y) >= ARRIVAL_DISTANCE) return;
  if (UIHeader* header = display->Header()) {
    if (Engine::Animation* bump = header->moneyAnim.Get()) bump->Play();
  }
  _isCollecting = false;
  gameObject().SetActive(false);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Effect
