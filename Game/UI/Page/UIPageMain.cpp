/*
 * Runs a panel of tabbed pages: it switches pages and moves the panel between a minimised, a half
 * and a maximised height. Taps and the end of a drag settle the panel state, and
 * RefreshPanelTargetSize turns that state into a target height which LateUpdate approaches frame
 * by frame. During a drag the height is written directly and the easing waits. The open page's
 * index is shared by nearly all of this, and it has to match both the tab array and the order of
 * the canvases collected in Awake.
 */
#include "Game/UI/Page/UIPageMain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Engine/Render/ParticleSystem.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

constexpr Engine::Vector3 kInactiveIconScale{0.6f, 0.6f, 0.0f};
constexpr Engine::Vector2 kInactiveFramePosition{0.0f, -30.0f};
constexpr Engine::Vector2 kActiveIconPosition{0.0f, 22.0f};
// The open tab's icon rises by this much over the lift range, and its frame by this much.
constexpr float kIconLift = 44.0f;
constexpr float kFrameLift = 60.0f;
// The share of the remaining distance the panel covers each frame.
constexpr float kEaseShare = 0.5f;

void PlayClick() { Framework::Core::QVR::Audio().PlaySFX("button_click", false); }

// Normal leaves the switch and gets the half height, as would a value outside the enum.
float TargetHeight(PanelState state) {
  switch (state) {
    case PanelState::Minimize:
      return UIPageMain::MIN_PANEL_SIZE;
    case PanelState::Maximize:
      return UIPageMain::MAX_PANEL_SIZE;
    case PanelState::Normal:
      break;
  }
  return UIPageMain::HALF_PANEL_SIZE;
}

}  // namespace

// The position in this list is the page index. The search includes inactive objects and goes
// through the whole subtree, so a further canvas nested inside a page would shift the pages after
// it.
void UIPageMain::Awake() {
  _pageCanvases.clear();
  for (Engine::Canvas* canvas : gameObject().GetComponentsInChildren<Engine::Canvas>(true)) {
    // Descendants only: a canvas on the panel's own object is not a page.
    if (&canvas->gameObject() != &gameObject()) _pageCanvases.emplace_back(canvas);
  }
}

void UIPageMain::Start() {
  _index = 0;
  // A tab without a canvas gets no handler: with 3 canvases, tabs 0 to 2 are wired.
  const int pages = std::min(static_cast<int>(_pageCanvases.size()), PAGE_COUNT);
  for (int i = 0; i < pages; ++i) {
    UIPageTab* tab = Tab(i);
    if (tab == nullptr || !tab->frameButton) continue;
    // The index is captured by value, one per tab. The handler tests a Ref instead of using a bare
    // this, because the button may call after the panel is gone.
    tab->frameButton->onClick().AddForever([self = Engine::Ref<UIPageMain>(this), i] {
      if (self) self->OnClickPageButton(i);
    });
  }
  if (Shell::DraggableButton* handle = navigationButton.Get()) {
    const Engine::Ref<UIPageMain> self(this);
    handle->onBeginDrag = [self] {
      if (self) self->OnBeginDragNavigation();
    };
    handle->onDrag = [self] {
      if (self) self->OnDragNavigation();
    };
    handle->onEndDrag = [self] {
      if (self) self->OnEndDragNavigation();
    };
  }
}

// Polls until the three pages have been dealt with, then costs one comparison per frame.
void UIPageMain::Update() {
  if (_deactivatorCount < 3) HideCollectionPages();
}

void UIPageMain::HideCollectionPages() {
  // Each collection page builds its list in its first frame while its canvas is still off, then
  // waits hidden until its tab opens.
  Engine::Behaviour* pages[3] = {Shell::PQ::UI::Page::Tenant(), Shell::PQ::UI::Page::Facility(),
                                 Shell::PQ::UI::Page::Shop()};
  // Entry i belongs to canvas i + 1, as tab 0 is not a collection page. A page that does not exist
  // yet is skipped and tried again next frame.
  for (std::size_t i = 0; i < 3; ++i) {
    if (_pageHidden[i] || pages[i] == nullptr) continue;
    pages[i]->gameObject().SetActive(false);
    // The canvas is enabled only after the page object is inactive, so the list does not flash up.
    // From then on, switching the object is enough to show the page.
    if (i + 1 < _pageCanvases.size()) {
      if (Engine::Canvas* canvas = _pageCanvases[i + 1].Get()) canvas->SetEnabled(true);
    }
    _pageHidden[i] = true;
    _deactivatorCount += 1;
  }
}

// Halves the remaining distance each frame and snaps once it is 1 unit or less. From 100 units
// away the rest is 50, 25, 12.5, 6.25, 3.125, 1.5625, then 0.78, so the seventh frame lands on the
// target and ends the sizing.
void UIPageMain::LateUpdate() {
  Engine::RectTransform* rect = panel.Get();
  if (!_isSizing || rect == nullptr) return;
  // The finger has priority; sizing stays pending and goes on after the drag.
  if (navigationButton && navigationButton->isDragging()) return;
  const Engine::Vector2 size = rect->sizeDelta();
  Engine::Vector2 next{size.x + (_panelTargetSize.x - size.x) * kEaseShare,
                       size.y + (_panelTargetSize.y - size.y) * kEaseShare};
  if (std::fabs(next.y - _panelTargetSize.y) <= 1.0f) {
    next = _panelTargetSize;
    _isSizing = false;
  }
  rect->SetSizeDelta(next);
  ApplyLift(next.y);
  SetDimmerAlpha(next.y);
}

void UIPageMain::OnClickPageButton(int index) {
  if (index < 0 || index >= PAGE_COUNT) return;
  // On a minimised panel a tap on any tab, the open one included, first brings the panel back to
  // half height. For the open tab that is all; for another one the switch follows.
  if (_panelState == PanelState::Minimize) {
    if (UIPageTab* tab = Tab(index); tab != nullptr && tab->iconAnim) tab->iconAnim->Play();
    RefreshPanelTargetSize(static_cast<int>(PanelState::Normal));
  }
  if (index == _index) return;
  PlayClick();

  // The old tab is reset while _index still points at it, which is why _index changes last.
  if (UIPageTab* open = Tab(_index)) {
    if (Engine::Image* icon = open->icon.Get()) icon->SetColor(nonactiveIconColor);
    if (Engine::Animation* anim = open->iconAnim.Get()) anim->Stop();
    if (Engine::RectTransform* iconRect = open->iconRect.Get()) {
      iconRect->transform().SetLocalScale(kInactiveIconScale);
      iconRect->SetAnchoredPosition({0.0f, 0.0f});
      iconRect->transform().SetLocalEulerAngles({});
    }
    if (Engine::Image* frame = open->frame.Get()) frame->SetColor(nonactiveFrameColor);
    if (Engine::RectTransform* frameRect = open->frameRect.Get()) frameRect->SetAnchoredPosition(kInactiveFramePosition);
  }
  if (static_cast<std::size_t>(_index) < _pageCanvases.size()) {
    if (Engine::Canvas* canvas = _pageCanvases[static_cast<std::size_t>(_index)].Get()) {
      canvas->gameObject().SetActive(false);
    }
  }
  // The shop holds the panel at full height, so leaving it returns the panel to half.
  if (_index == SHOP_PAGE) {
    SetShopShine(false);
    RefreshPanelTargetSize(static_cast<int>(PanelState::Normal));
  }

  if (UIPageTab* opened = Tab(index)) {
    if (Engine::Image* icon = opened->icon.Get()) icon->SetColor(Engine::Color::White());
    if (Engine::Animation* anim = opened->iconAnim.Get()) anim->Play();
    if (Engine::RectTransform* iconRect = opened->iconRect.Get()) {
      iconRect->SetAnchoredPosition(kActiveIconPosition);
      iconRect->transform().SetLocalEulerAngles({});
    }
    if (Engine::Image* frame = opened->frame.Get()) frame->SetColor(Engine::Color::White());
    if (Engine::RectTransform* frameRect = opened->frameRect.Get()) frameRect->SetAnchoredPosition({0.0f, 0.0f});
  }
  if (static_cast<std::size_t>(index) < _pageCanvases.size()) {
    if (Engine::Canvas* canvas = _pageCanvases[static_cast<std::size_t>(index)].Get()) {
      canvas->gameObject().SetActive(true);
    }
  }
  // Comes after the other height requests in this method. Opening the shop from a minimised panel
  // asks for Normal first and Maximize here, and the last request wins.
  if (index == SHOP_PAGE) {
    SetShopShine(true);
    RefreshPanelTargetSize(static_cast<int>(PanelState::Maximize));
  }
  _index = index;
}

// A value outside Normal to Minimize, such as the -1 passed by callers, keeps the current state
// and only renews the target. The range check relies on those two being the first and last
// enumerators.
void UIPageMain::RefreshPanelTargetSize(int forcedState) {
  if (forcedState >= static_cast<int>(PanelState::Normal) && forcedState <= static_cast<int>(PanelState::Minimize)) {
    _panelState = static_cast<PanelState>(forcedState);
  }
  switch (_panelState) {
    case PanelState::Minimize:
      if (UIPageTab* open = Tab(_index)) {
        if (Engine::Animation* anim = open->iconAnim.Get()) anim->Stop();
        if (open->iconRect) open->iconRect->transform().SetLocalEulerAngles({});
        // The open tab itself must take the tap that brings the panel back.
        if (Engine::Image* frame = open->frame.Get()) frame->SetRaycastTarget(true);
      }
      SetDimmerEnabled(false);
      break;
    case PanelState::Maximize:
      SetDimmerEnabled(true);
      break;
    case PanelState::Normal:
      SetDimmerEnabled(false);
      break;
  }
  _panelTargetSize = {0.0f, TargetHeight(_panelState)};
  _isSizing = true;
}

void UIPageMain::OnClickNavigation() {
  if (_index == SHOP_PAGE) return;
  PlayClick();
  // Any state other than Normal goes to Normal, so a minimised panel opens to half height, not to
  // full.
  _panelState = _panelState == PanelState::Normal ? PanelState::Maximize : PanelState::Normal;
  RefreshPanelTargetSize(-1);
}

// The starting height is kept because the drag distance is counted from the start of the drag;
// adding it to the current height would pile up. The dimmer is off at half height and must be on
// for its alpha to show during the drag.
void UIPageMain::OnBeginDragNavigation() {
  _navOriginY = Height();
  SetDimmerEnabled(true);
}

void UIPageMain::OnDragNavigation() {
  Engine::RectTransform* rect = panel.Get();
  if (rect == nullptr || !navigationButton) return;
  // On the shop page both limits are equal, which pins the panel at full height.
  const float low = _index == SHOP_PAGE ? MAX_PANEL_SIZE : HALF_PANEL_SIZE;
  const float previous = Height();
  const float height = std::clamp(_navOriginY + navigationButton->dragPixelDistance().y, low, MAX_PANEL_SIZE);
  rect->SetSizeDelta({0.0f, height});
  ApplyLift(previous);
  SetDimmerAlpha(height);
}

// A quick flick decides by its direction, wherever the panel stands; otherwise the height is
// compared with PANEL_UP_TOLERANCE. A height exactly on that limit changes nothing. The refresh at
// the end then eases the panel from where it was let go.
void UIPageMain::OnEndDragNavigation() {
  const Shell::DraggableButton* handle = navigationButton.Get();
  const bool quick = handle != nullptr && handle->isQuickDragY();
  const float speed = handle != nullptr ? handle->dragSpeed().y : 0.0f;
  const bool flickUp = quick && speed > 0.0f;
  const bool flickDown = quick && speed < 0.0f;
  const float height = Height();
  if (_panelState == PanelState::Maximize) {
    if ((flickDown || height < PANEL_UP_TOLERANCE) && _index != SHOP_PAGE) _panelState = PanelState::Normal;
  } else if (_panelState == PanelState::Normal) {
    if (flickUp || height > PANEL_UP_TOLERANCE) _panelState = PanelState::Maximize;
  }
  RefreshPanelTargetSize(-1);
}

Engine::GameObject* UIPageMain::GetNotificationIcon(int pageId) const {
  const UIPageTab* tab = Tab(pageId);
  return tab != nullptr ? tab->notification.Get() : nullptr;
}

void UIPageMain::EnablePageButton(int index) {
  if (UIPageTab* tab = Tab(index); tab != nullptr && tab->frameButton) tab->frameButton->SetInteractable(true);
}

// Gives null for an index out of range as well as for an unset tab, so callers test one result for
// both.
UIPageTab* UIPageMain::Tab(int index) const {
  if (index < 0 || index >= PAGE_COUNT) return nullptr;
  return pageTabs[static_cast<std::size_t>(index)].Get();
}

float UIPageMain::Height() const { return panel ? panel->sizeDelta().y : 0.0f; }

// The lift runs from 0.5 to 1 as the height nears PANEL_DOWN_TOLERANCE. At 0.5 the icon is at 0
// and the frame at 60 * -0.5 = -30, the closed tab's place; at 1 the icon is at 44 * 0.5 = 22 and
// the frame at 0, the same positions a newly opened tab is given.
void UIPageMain::ApplyLift(float height) {
  UIPageTab* open = Tab(_index);
  if (open == nullptr) return;
  const float lift = std::clamp(height / PANEL_DOWN_TOLERANCE, 0.5f, 1.0f);
  if (open->iconRect) open->iconRect->SetAnchoredPosition({0.0f, kIconLift * (lift - 0.5f)});
  if (open->frameRect) open->frameRect->SetAnchoredPosition({0.0f, kFrameLift * (lift - 1.0f)});
}

// The alpha is 0 up to half of the maximised height, 0.25 at three quarters and 0.5 at full
// height.
void UIPageMain::SetDimmerAlpha(float height) {
  Engine::Image* dimmer = panelDimmer.Get();
  if (dimmer == nullptr) return;
  // Below half the maximised height the formula goes negative; a colour's alpha stops at 0.
  const float alpha = std::clamp(height / MAX_PANEL_SIZE - 0.5f, 0.0f, 1.0f);
  dimmer->SetColor(dimmer->color().WithAlpha(alpha));
}

void UIPageMain::SetDimmerEnabled(bool enabled) {
  if (Engine::Image* dimmer = panelDimmer.Get()) dimmer->SetEnabled(enabled);
}

// The search includes inactive objects because, on closing, this runs after the page's canvas
// object was switched off.
void UIPageMain::SetShopShine(bool play) {
  UIPageShopMain* shop = Shell::PQ::UI::Page::Shop();
  if (shop == nullptr) return;
  // The shop page carries its shine as the particle system under its object.
  auto* shine = shop->gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
  if (shine == nullptr) return;
  if (play) {
    shine->Play();
  } else {
    shine->Stop();
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
