// The pager's frame step: finger drags of the camera, flicks, the snap to the nearest page and
// the hand-off of taps that are no swipe and did not begin on the interface.
#include <cmath>
#include <cstddef>

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Camera {

namespace {

float ScreenHeight() { return static_cast<float>(Engine::Screen::Height()); }

// The complex sets how many pages are reachable and the page list caps it: 3 available areas with
// 8 pages give index 2. Without a complex the list alone decides. An empty list still gives 0, so
// callers must check for pages before indexing.
int LastReachablePage(const std::vector<Pagination>& pages) {
  const Vorn::VornMain* main = Shell::PQ::Vorn::Main();
  const int reachable = main != nullptr ? main->GetBuildingAvailableAreaCount() : static_cast<int>(pages.size());
  const int last = std::min(reachable, static_cast<int>(pages.size())) - 1;
  return last < 0 ? 0 : last;
}

}  // namespace

float CameraPagination::DYNAMIC_OFFSET() {
  // Worked out on the first call and then kept, so a later change of screen size does not alter
  // it. A 1080 x 2160 screen has ratio 0.5 and gives about 2.83.
  static const float offset = [] {
    const float height = ScreenHeight();
    const float ratio = height > 0 ? static_cast<float>(Engine::Screen::Width()) / height : 0.5625f;
    return ratio * 3.185f / 0.5625f;
  }();
  return offset;
}

// The order matters: the tap timers run down before this frame's taps count, the drag is measured
// before an ended touch asks `isSwiping` whether it was a tap, and a release picks its page before
// the camera eases toward it.
void CameraPagination::Update() {
  FitAbovePanel();
  const float cameraX = transform().position().x;
  bounds = {cameraX - DYNAMIC_OFFSET(), cameraX + DYNAMIC_OFFSET()};
  if (!isMultiTouch && Engine::Input::TouchCount() > 1) isMultiTouch = true;
  CameraRaycaster* caster = Shell::PQ::Camera::Cast();
  if (caster != nullptr) caster->ReduceMultiTapDelay();

  if (Engine::Input::PointerDown()) StartSwiping();
  if (Engine::Input::PointerHeld()) Swiping();

  for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
    const Engine::Touch& touch = Engine::Input::GetTouch(i);
    // The finger id indexes the ten flags, so a touch with an id outside them is passed over.
    if (touch.fingerId < 0 || touch.fingerId >= static_cast<int>(_touchesOverUI.size())) continue;
    bool& overUI = _touchesOverUI[static_cast<std::size_t>(touch.fingerId)];
    if (touch.phase == Engine::TouchPhase::Began) overUI = IsPointerOverUI(touch.fingerId);
    if (touch.phase != Engine::TouchPhase::Ended) continue;
    // A touch that began on a widget never taps the world, wherever it ends.
    if (overUI) {
      overUI = false;
      return;
    }
    if (!isSwiping && caster != nullptr) caster->CheckRaycast({touch.position.x, touch.position.y, 0.0f});
  }

  if (Engine::Input::PointerUp()) {
    if (_isTouchObj) return;
    // Both limits must be passed: 0.05 screen heights in 0.08 s is 0.625 per second and pages,
    // while the same distance in 0.2 s is 0.25 per second and goes to the snap.
    const bool flick = std::fabs(_swipeDistance) > minSwipeDistance && _swipeDuration > 0 &&
                       std::fabs(_swipeDistance / _swipeDuration) > minSwipeSpeed;
    if (flick) {
      // A finger moving right pages left.
      SwipePage(_swipeDistance > 0 ? -1 : 1);
    } else {
      // The index is brought into range first, because the comparison starts from it and gives up
      // when it lies outside the pages.
      RecheckIndex();
      CompareNearerPage();
    }
  }
  if (!Engine::Input::PointerHeld()) FinishSwiping();
}

void CameraPagination::StartSwiping() {
  isSwiping = false;
  // A refused press does not clear `_isTouchObj`, and while that is true neither Swiping nor the
  // release acts.
  if (IsPointerOverUI(-1) || isMultiTouch) return;
  _swipeDuration = Engine::Time::DeltaTime();
  _swipeDistance = 0;
  _pointerOriginX = Engine::Input::PointerPosition().x;
  _cameraOriginX = transform().position().x;
  _isTouchObj = false;
}

void CameraPagination::Swiping() {
  if (_isTouchObj || isMultiTouch || paginations.empty()) return;
  const float height = ScreenHeight();
  _swipeDistance = height > 0 ? (Engine::Input::PointerPosition().x - _pointerOriginX) / height : 0.0f;
  _swipeDuration += Engine::Time::DeltaTime();
  if (std::fabs(_swipeDistance) > 0.01f) isSwiping = true;
  // The target is measured from where the press began, not from the last frame, so the pull-back
  // below does not add up. Travel of 0.1 screen heights to the right moves the camera 1 unit left
  // at the default speed.
  float target = _cameraOriginX - _swipeDistance * moveSpeed;
  const float first = paginations.front().x;
  const float last = paginations[static_cast<std::size_t>(LastReachablePage(paginations))].x;
  // With the first page at x 1 and a target of 0.6, three quarters of the 0.4 overshoot are taken
  // back, which leaves 0.9.
  if (target < first) target += (first - target) * swipeWeighting;
  if (target > last) target += (last - target) * swipeWeighting;
  SetCameraX(target);
}

void CameraPagination::FinishSwiping() {
  if (!isMultiTouch) {
    RecheckIndex();
    if (_index >= 0 && static_cast<std::size_t>(_index) < paginations.size()) {
      const float x = transform().position().x;
      SetCameraX(x + (paginations[static_cast<std::size_t>(_index)].x - x) * 0.25f);
    }
    _isTouchObj = true;
  } else if (Engine::Input::TouchCount() == 0) {
    // The camera does not ease on this frame; with the flag cleared, easing resumes on the next
    // one without a held pointer.
    isMultiTouch = false;
  }
}

void CameraPagination::CompareNearerPage() {
  if (_index < 0 || static_cast<std::size_t>(_index) >= paginations.size()) return;
  const float x = transform().position().x;
  float nearest = std::fabs(x - paginations[static_cast<std::size_t>(_index)].x);
  for (std::size_t i = 0; i < paginations.size(); ++i) {
    if (std::abs(_index - static_cast<int>(i)) > 1) continue;
    Pagination& page = paginations[i];
    page.distX = std::fabs(x - page.x);
    // The test is strict, so a camera exactly halfway between two pages stays with the current
    // one.
    if (nearest > page.distX) {
      _index = static_cast<int>(i);
      nearest = page.distX;
      ResetSideArrows();
    }
  }
}

bool CameraPagination::IsPointerOverUI(int id) const {
  Engine::EventSystem* events = Engine::EventSystem::current();
  if (events == nullptr) return false;
  const int touches = Engine::Input::TouchCount();
  if (id >= 0 && id < touches) return events->IsPointerOverGameObject(id);
  if (touches > 0) return events->IsPointerOverGameObject(Engine::Input::GetTouch(0).fingerId);
  return events->IsPointerOverGameObject(Engine::EventSystem::kAnyPointer);
}

// Both directions are checked against the real touch count: a caller cannot set the flag with one
// finger down, nor clear it while a finger still rests on the screen.
void CameraPagination::MarkMultiTouch(bool mark) {
  if (mark) {
    if (Engine::Input::TouchCount() > 1) isMultiTouch = true;
  } else if (Engine::Input::TouchCount() == 0) {
    isMultiTouch = false;
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Camera
