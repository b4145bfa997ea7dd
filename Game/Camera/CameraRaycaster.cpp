#include "Game/Camera/CameraRaycaster.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Character/CharacterOwner.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Mission/MissionManager.h"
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
  auto* site = RaycastToPointer<Vorn::VornBuildingConstruct>(position, RAYCAST_LAYER);
  auto* booster = RaycastToPointer<Vorn::VornBooster>(position, RAYCAST_LAYER);
  if (site != nullptr && !site->isBuilt()) {
    if (site->IsRaycasted()) return;
  } else if (booster != nullptr) {
    if (booster->IsRaycasted()) return;
  }

  if (Character::CharacterOwner* figure = owner.Get()) figure->OnScreenTapped(position);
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

void CameraRaycaster::ReduceMultiTapDelay() {
  if (Character::CharacterTenant::isPanic &&
      Engine::Time::ScaledTime() >= static_cast<double>(Character::CharacterTenant::panicTime) + PANIC_DURATION) {
    Character::CharacterTenant::isPanic = false;
  }
}

Engine::Vector3 CameraRaycaster::WorldToRectPosition(Engine::Vector3 world) const {
  const Engine::Camera* camera = mainCamera();
  const Engine::Vector3 c = camera != nullptr ? camera->transform().position() : Engine::Vector3{};
  const Engine::Vector3 shifted{world.x + (world.x - c.x) * PERSPECTIVE_OFFSET,
                                world.y + (world.y - c.y) * PERSPECTIVE_OFFSET, world.z};
  return camera != nullptr ? camera->WorldToScreenPoint(shifted) : shifted;
}

}  // namespace Halvex::Vadozu::Pyrel::Camera
