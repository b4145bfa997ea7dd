/*
 * Decides what a tap on the world does and keeps the timers that taps start. CheckRaycast is the
 * entry: an open popup swallows the tap, a world object may take it, and otherwise it goes on to
 * the owner figure, the voice chain, the counters, the tap effect, the missions and the tap event.
 * IncreaseMultiTap fills the chain state that ReduceMultiTapDelay runs down, so the latter has to
 * be called once per frame. The panic flag and its start time are shared through CharacterTenant.
 */
#include "Game/Camera/CameraRaycaster.h"

#include <string>

#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Character/CharacterOwner.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardCarrier.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/Vorn/VornBooster.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Camera {

using Shell::PQ;

void CameraRaycaster::Awake() {
  _mainCamera = GetComponent<Engine::Camera>();
  tapCount = 1;
  // The flag is static and outlives this object, so a panic left from an earlier scene has to be
  // cleared here.
  Character::CharacterTenant::isPanic = false;
}

Engine::Camera* CameraRaycaster::mainCamera() const {
  if (Engine::Camera* own = _mainCamera.Get()) return own;
  return Engine::Camera::main();
}

void CameraRaycaster::CheckRaycast(Engine::Vector3 position) {
  if (const UI::Popop::UIPopupMain* popup = PQ::UI::Popop()) {
    if (popup->lastPopop.has_value()) return;
    if (UI::Popop::UIPopupMain::IsPlayingMainAnimation(popup->OverlayAnimation.Get())) return;
  }
  auto* carrier = RaycastToPointer<Reward::RewardCarrier>(position, RAYCAST_LAYER);
  auto* site = RaycastToPointer<Vorn::VornBuildingConstruct>(position, RAYCAST_LAYER);
  auto* booster = RaycastToPointer<Vorn::VornBooster>(position, RAYCAST_LAYER);
  // One object is asked at most: a carrier comes before an unfinished site, and that before a
  // booster. If the one asked declines, the others are not tried and the tap counts as a screen
  // tap.
  if (carrier != nullptr) {
    if (carrier->IsRaycasted()) return;
  } else if (site != nullptr && !site->isBuilt()) {
    if (site->IsRaycasted()) return;
  } else if (booster != nullptr) {
    if (booster->IsRaycasted()) return;
  }

  if (Character::CharacterOwner* figure = owner.Get()) figure->OnScreenTapped(position);
  IncreaseMultiTap();
  tapCount += 1;
  totalTap += 1;
  if (UI::UIMain* display = PQ::UI::Main()) {
    const float lift = 0.02f * static_cast<float>(Engine::Screen::Height());
    display->SpawnEffect({position.x, position.y + lift, position.z}, UI::ScreenEffect::Tap);
  }
  if (Mission::MissionManager* missions = PQ::MissionManager()) {
    missions->ProgressMission(UserData::MissionCategory::Tap, 1, 1);
  }
  InvokeOnTapEvent();
}

void CameraRaycaster::InvokeOnTapEvent() {
  Framework::Core::QVR::Audio().PlaySFX("tap", false);
  Character::CharacterTenant::isPanic = true;
  Character::CharacterTenant::panicTime = static_cast<float>(Engine::Time::ScaledTime());
  if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->FasterCycle();
  OnTapEvent.Invoke();
}

void CameraRaycaster::IncreaseMultiTap() {
  // Taps during the cooldown after a line count for nothing.
  if (_multiTap.tapCycleDelay > 0) return;
  // Each counted tap restarts the window, so only the gap between taps is limited, not the length
  // of the whole chain.
  _multiTap.tapDelay = tapDelay;
  _multiTap.tapCount += 1;
  if (_multiTap.tapCount < tapRequired) return;
  _multiTap.tapCycle += 1;
  int line = 0;
  // The cycle was just raised, so the first and second lines take this branch; the third takes the
  // other one and sets the cycle back to 0.
  if (_multiTap.tapCycle < 3) {
    line = Engine::Random::Range(1, 4);
    _multiTap.tapCycleDelay = tapCycleDelay.x;
  } else {
    line = Engine::Random::Range(4, 6);
    _multiTap.tapCycle = 0;
    _multiTap.tapCycleDelay = tapCycleDelay.y;
  }
  // The voices are registered in the effect channel.
  Framework::Core::QVR::Audio().PlaySFX(VOICE_PREFIX + std::to_string(line), false);
  _multiTap.tapCount = 0;
}

void CameraRaycaster::ReduceMultiTapDelay() {
  const float frame = Engine::Time::DeltaTime();
  if (_multiTap.tapDelay > 0) _multiTap.tapDelay -= frame;
  if (_multiTap.tapCycleDelay > 0) _multiTap.tapCycleDelay -= frame;
  // An expired chain loses all its taps: nine quick taps followed by a long pause start again from
  // zero.
  if (_multiTap.tapCount > 0 && _multiTap.tapDelay <= 0) _multiTap.tapCount = 0;
  if (Character::CharacterTenant::isPanic &&
      Engine::Time::ScaledTime() >= static_cast<double>(Character::CharacterTenant::panicTime) + PANIC_DURATION) {
    Character::CharacterTenant::isPanic = false;
  }
}

Engine::Vector3 CameraRaycaster::WorldToRectPosition(Engine::Vector3 world) const {
  const Engine::Camera* camera = mainCamera();
  const Engine::Vector3 c = camera != nullptr ? camera->transform().position() : Engine::Vector3{};
  // Pushes the point 9% further from the camera's centre: with the camera at x 1, a world x of 3
  // becomes 3.18. Without a camera the centre is the origin and the shifted world position is
  // returned unprojected.
  const Engine::Vector3 shifted{world.x + (world.x - c.x) * PERSPECTIVE_OFFSET,
                                world.y + (world.y - c.y) * PERSPECTIVE_OFFSET, world.z};
  return camera != nullptr ? camera->WorldToScreenPoint(shifted) : shifted;
}

}  // namespace Halvex::Vadozu::Pyrel::Camera
