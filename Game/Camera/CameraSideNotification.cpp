/*
 * Drives two blinking arrows from the notification flags on the pager's pages. Awake finds the
 * images that receive taps, and Start needs them to find the buttons and hook up the clicks. On
 * each blink the target pages are searched afresh and stored, and a click later pages to the
 * stored target. Without a pager both arrows stay hidden.
 */
#include "Game/Camera/CameraSideNotification.h"

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Shell/PQ.h"

namespace Halvex::Vadozu::Pyrel::Camera {

namespace {

template <class T>
T* NearestAtOrAbove(const Engine::Component* from) {
  // Null passes through, so an arrow without an icon ends up with no image and no click handler
  // instead of failing.
  return from != nullptr ? from->gameObject().GetComponentInParent<T>() : nullptr;
}

// Lit arrows are white; hidden ones keep their tint at no opacity.
void Show(Engine::Image* icon, bool lit) {
  if (icon == nullptr) return;
  Engine::Color color = icon->color();
  color.a = 0.0f;
  icon->SetColor(lit ? Engine::Color::White() : color);
}

}  // namespace

void CameraSideNotification::Awake() {
  _leftRaycast = NearestAtOrAbove<Engine::Image>(leftIcon.Get());
  _rightRaycast = NearestAtOrAbove<Engine::Image>(rightIcon.Get());
}

void CameraSideNotification::Start() {
  if (auto* left = NearestAtOrAbove<Engine::Button>(_leftRaycast.Get())) {
    _leftClick = left->onClick().Add([this] { MoveToNotification(-1); });
  }
  if (auto* right = NearestAtOrAbove<Engine::Button>(_rightRaycast.Get())) {
    _rightClick = right->onClick().Add([this] { MoveToNotification(1); });
  }
}

void CameraSideNotification::LateUpdate() {
  _delay -= Engine::Time::DeltaTime();
  if (_delay >= 0) return;
  // After a reset the blink is off and the delay is 0, so the next frame that takes time turns it
  // on and lights the arrows at once.
  _isBlink = !_isBlink;
  BlinkIcon();
  _delay = delay;
}

void CameraSideNotification::BlinkIcon() {
  const CameraPagination* pager = Shell::PQ::Camera::Page();
  const int index = pager != nullptr ? pager->index() : 0;
  const bool left = HasNotification(index, -1, _leftNotifPos);
  const bool right = HasNotification(index, 1, _rightNotifPos);
  Show(leftIcon.Get(), left && _isBlink);
  Show(rightIcon.Get(), right && _isBlink);
  // Follows the notification and not the blink, so an arrow can also be tapped during its dark
  // half.
  if (Engine::Image* image = _leftRaycast.Get()) image->SetRaycastTarget(left);
  if (Engine::Image* image = _rightRaycast.Get()) image->SetRaycastTarget(right);
}

bool CameraSideNotification::HasNotification(int index, int direction, int& notifIndex) const {
  notifIndex = 0;
  const CameraPagination* pager = Shell::PQ::Camera::Page();
  if (pager == nullptr || direction == 0) return false;
  const int pages = static_cast<int>(pager->paginations.size());
  // Starts one step away, so the current page never counts. From page 2 of 7 with flags on 0 and
  // 5, direction 1 finds 5 and direction -1 finds 0. The index is 0 when nothing is found, so it
  // has meaning only together with a true result.
  for (int step = 1; step < pages; ++step) {
    const int page = index + step * direction;
    if (page < 0 || page >= pages) break;
    if (pager->paginations[static_cast<std::size_t>(page)].showNotification) {
      notifIndex = page;
      return true;
    }
  }
  return false;
}

void CameraSideNotification::MoveToNotification(int direction) {
  const int target = direction == 1 ? _rightNotifPos : _leftNotifPos;
  Framework::Core::QVR::Audio().PlaySFX("button_click", false);
  // SwipePage takes a number of pages, not a page: target 5 seen from page 2 is a move of 3.
  if (CameraPagination* pager = Shell::PQ::Camera::Page()) pager->SwipePage(target - pager->index());
}

void CameraSideNotification::ResetNotification() {
  Show(leftIcon.Get(), false);
  Show(rightIcon.Get(), false);
  _isBlink = false;
  _delay = 0;
}

}  // namespace Halvex::Vadozu::Pyrel::Camera
