/*
 * Drives the news popup: pages stand side by side in a strip, and the strip slides so that one of
 * them fills the viewport. Create instantiates the template, whose builder calls Bind;
 * GenerateNewsData must then add the pages before ShowPanel sizes them and records where they
 * stand. Buttons and drags change `currentPage`, and Update moves the strip towards that page
 * while `isSnapping` is set. The strip's x is the negative of the shown page's x. DestroyNewsData
 * removes the pages, ClosePanel the popup itself.
 */
#include "Framework/Package/News/NewsPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/News/NewsData.h"
#include "Framework/Package/News/NewsItem.h"
#include "Framework/Package/News/NewsManager.h"
#include "Framework/Package/News/NewsPanelStatus.h"

namespace Halvex::Framework::News {

NewsPanel* NewsPanel::Create(const std::string& templatePath, NewsPanelStatus* status) {
  const Engine::ObjectTemplate* found = Engine::ObjectTemplate::Find(templatePath);
  if (found == nullptr) return nullptr;
  Engine::GameObject& root = found->Instantiate();
  NewsPanel* panel = root.GetComponentInChildren<NewsPanel>(true);
  if (panel != nullptr) panel->status = status;
  return panel;
}

void NewsPanel::Bind(Parts parts) {
  parts_ = std::move(parts);
  wiring_.clear();
  if (parts_.CloseButton) wiring_.push_back(parts_.CloseButton->onClick().Add([this] { Close(); }));
  if (parts_.NextButton) wiring_.push_back(parts_.NextButton->onClick().Add([this] { NextPage(); }));
  if (parts_.PrevButton) wiring_.push_back(parts_.PrevButton->onClick().Add([this] { PrevPage(); }));
  if (parts_.HideTodayToggle) {
    // Set before the listener is added, so showing the stored value does not write it back.
    parts_.HideTodayToggle->SetIsOn(GetHideTodayValue(), false);
    wiring_.push_back(parts_.HideTodayToggle->onValueChanged().Add([this](bool on) { SetHideTodayValue(on); }));
  }
  HidePanel();
}

void NewsPanel::Update() {
  if (isSnapping) SnapToPage(currentPage);
}

void NewsPanel::GenerateNewsData(const NewsData& data) {
  // `generated_` is never cleared, so a popup takes one set of pages; a later show needs a new
  // popup.
  if (generated_ || !parts_.newsItemParent || !parts_.newsItemTemplate) return;
  generated_ = true;
  for (const NewsItemData& item : data.items) {
    if (!filter.IsNewsActive(item)) continue;
    Engine::GameObject& page = parts_.newsItemTemplate(parts_.newsItemParent->transform());
    if (NewsItem* view = page.GetComponent<NewsItem>()) view->SetData(item.image, item.description, item.url);
    newsItemList.emplace_back(page);
    if (parts_.pageIndicatorParent && parts_.pageIndicatorTemplate) {
      Engine::GameObject& indicator = parts_.pageIndicatorTemplate(parts_.pageIndicatorParent->transform());
      if (auto* toggle = indicator.GetComponent<Engine::Toggle>()) {
        toggle->SetGroup(parts_.pageIndicatorParent->gameObject().GetComponent<Engine::ToggleGroup>());
      }
      pageIndicatorList.emplace_back(indicator);
    }
  }
  // The dots stand wherever the template put them; as a row they are centred on their holder.
  if (pageIndicatorList.size() > 1 && pageIndicatorList.front() && pageIndicatorList.back()) {
    // The shift is minus the midpoint of the first and last dot. Three dots at 0, 36 and 72 give
    // -36 and end up at -36, 0 and 36.
    const float shift = -(Engine::RectTransform::Of(*pageIndicatorList.front()).anchoredPosition().x +
                          Engine::RectTransform::Of(*pageIndicatorList.back()).anchoredPosition().x) /
                        2.0f;
    for (auto& indicator : pageIndicatorList) {
      Engine::RectTransform& rect = Engine::RectTransform::Of(*indicator);
      rect.SetAnchoredPosition({rect.anchoredPosition().x + shift, rect.anchoredPosition().y});
    }
  }
}

void NewsPanel::ShowPanel() {
  if (parts_.group) {
    parts_.group->SetAlpha(1.0f);
    parts_.group->SetInteractable(true);
    parts_.group->SetBlocksRaycasts(true);
  }
  InitPageIndicator();
  ResizeNewsItem();
  CalculatePageCenterPosition();
}

void NewsPanel::HidePanel() {
  if (!parts_.group) return;
  parts_.group->SetAlpha(0.0f);
  parts_.group->SetInteractable(false);
  parts_.group->SetBlocksRaycasts(false);
}

void NewsPanel::InitPageIndicator() {
  const auto at = static_cast<std::size_t>(currentPage);
  if (at >= pageIndicatorList.size() || !pageIndicatorList[at]) return;
  if (auto* toggle = pageIndicatorList[at]->GetComponent<Engine::Toggle>()) toggle->SetIsOn(true);
}

void NewsPanel::ResizeNewsItem() {
  if (!parts_.viewport || !parts_.newsItemParent) return;
  const Engine::Rect view = parts_.viewport->rect();
  // The strip lays its pages side by side, one viewport wide each.
  for (std::size_t i = 0; i < newsItemList.size(); ++i) {
    if (!newsItemList[i]) continue;
    Engine::RectTransform& rect = Engine::RectTransform::Of(*newsItemList[i]);
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({view.width, view.height});
    // With a 560-unit viewport the pages start at 0, 560 and 1120. Anchor and pivot are both at
    // the left edge, so these are left edges.
    rect.SetAnchoredPosition({static_cast<float>(i) * view.width, 0.0f});
  }
  if (newsItemList.empty() || !newsItemList[0]) return;
  const Engine::Vector2 content = parts_.newsItemParent->anchoredPosition();
  parts_.newsItemParent->SetAnchoredPosition({-Engine::RectTransform::Of(*newsItemList[0]).anchoredPosition().x, content.y});
}

void NewsPanel::CalculatePageCenterPosition() {
  pageCenterPositionList.clear();
  for (const auto& page : newsItemList) {
    // These are the pages' left-edge positions, since ResizeNewsItem puts the pivot there. A
    // destroyed page still gets a zero entry, so that indexes match `newsItemList`.
    pageCenterPositionList.push_back(page ? Engine::RectTransform::Of(*page).anchoredPosition() : Engine::Vector2{});
  }
  // Pages sharing the first page's position cannot be told apart, so the positions are read again
  // next frame. The reference is tested there because the popup may have closed meanwhile.
  if (!IsPageCenterPositionValid()) {
    Engine::Ref<NewsPanel> self(this);
    Core::GeneralCoroutine::CallNextFrame([self] {
      if (self) self->CalculatePageCenterPosition();
    });
  }
}

bool NewsPanel::IsPageCenterPositionValid() const {
  if (pageCenterPositionList.size() <= 1) return true;
  for (std::size_t i = 1; i < pageCenterPositionList.size(); ++i) {
    if (pageCenterPositionList[i] == pageCenterPositionList[0]) return false;
  }
  return true;
}

float NewsPanel::ContentX() const { return parts_.newsItemParent ? parts_.newsItemParent->anchoredPosition().x : 0.0f; }

int NewsPanel::FindActivePage(const std::vector<Engine::Vector2>& positions) const {
  int best = 0;
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // The sum is zero for the page that fills the viewport. At strip x -500, pages at 0, 560 and
    // 1120 are 500, 60 and 620 away, so page 1 wins. A tie keeps the lower index, and an empty
    // list gives 0.
    const float distance = std::fabs(ContentX() + positions[i].x);
    if (distance < nearest) {
      nearest = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void NewsPanel::UpdatePageIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= newsItemList.size() || index == currentPage) return;
  const auto at = static_cast<std::size_t>(index);
  if (at < pageIndicatorList.size() && pageIndicatorList[at]) {
    // The former dot is not switched off here; that is left to the ToggleGroup the dots share.
    if (auto* toggle = pageIndicatorList[at]->GetComponent<Engine::Toggle>()) toggle->SetIsOn(true);
  }
  currentPage = index;
}

void NewsPanel::MoveToPage(int index) {
  // A request past either end is ignored: the current page stays, and the strip merely snaps back
  // to it.
  UpdatePageIndex(index);
  isSnapping = true;
}

void NewsPanel::NextPage() { MoveToPage(currentPage + 1); }

void NewsPanel::PrevPage() { MoveToPage(currentPage - 1); }

void NewsPanel::SnapToPage(int index) {
  if (!parts_.newsItemParent || index < 0 || static_cast<std::size_t>(index) >= pageCenterPositionList.size()) {
    isSnapping = false;
    return;
  }
  const float target = -pageCenterPositionList[static_cast<std::size_t>(index)].x;
  const Engine::Vector2 content = parts_.newsItemParent->anchoredPosition();
  if (std::fabs(content.x - target) > errorSnapValue) {
    // Each frame covers a share of the remaining distance. At 0.02 s the factor is 0.2, so a strip
    // at 0 heading for -560 goes to -112. The clamp keeps a frame longer than 0.1 s from
    // overshooting the target.
    const float factor = std::clamp(10.0f * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    parts_.newsItemParent->SetAnchoredPosition({content.x + (target - content.x) * factor, content.y});
  } else {
    isSnapping = false;
    // Moving by shares only gets closer, so the last bit within `errorSnapValue` is set exactly.
    parts_.newsItemParent->SetAnchoredPosition({target, content.y});
  }
}

// Otherwise Update would pull the strip back against the finger.
void NewsPanel::OnBeginDrag(Engine::PointerEvent& /*event*/) { isSnapping = false; }

void NewsPanel::OnDrag(Engine::PointerEvent& event) {
  // The strip follows the finger sideways, in the viewport's own units.
  Engine::Vector2 now, before;
  // Both ends of the move are converted, because pixels and local units differ on a scaled canvas:
  // at scale 2, 100 pixels move the strip 50 units. If either conversion fails the strip stays.
  if (parts_.viewport && parts_.newsItemParent && parts_.viewport->ScreenPointToLocal(event.position, now) &&
      parts_.viewport->ScreenPointToLocal({event.position.x - event.delta.x, event.position.y - event.delta.y}, before)) {
    const Engine::Vector2 content = parts_.newsItemParent->anchoredPosition();
    parts_.newsItemParent->SetAnchoredPosition({content.x + (now.x - before.x), content.y});
  }
  UpdatePageIndex(FindActivePage(pageCenterPositionList));
}

// OnDrag has already chosen the nearest page, so Update only has to glide to it.
void NewsPanel::OnEndDrag(Engine::PointerEvent& /*event*/) { isSnapping = true; }

void NewsPanel::DestroyNewsData() {
  for (auto& page : newsItemList) {
    if (page) Engine::Object::Destroy(*page);
  }
  for (auto& indicator : pageIndicatorList) {
    if (indicator) Engine::Object::Destroy(*indicator);
  }
  newsItemList.clear();
  pageIndicatorList.clear();
  pageCenterPositionList.clear();
}

void NewsPanel::ClosePanel() {
  if (parts_.group) {
    // The group is on the template's root while this component sits lower down, so destroying only
    // its own object would leave the canvas behind.
    Engine::Object::Destroy(parts_.group->gameObject());
  } else {
    Engine::Object::Destroy(gameObject());
  }
}

void NewsPanel::Close() {
  if (closeAction_) {
    closeAction_();
  } else {
    Core::QVR::News().Hide();
  }
}

bool NewsPanel::GetHideTodayValue() const { return status != nullptr && status->IsNeverShowToday; }

void NewsPanel::SetHideTodayValue(bool active) {
  if (status != nullptr) status->SetNeverShowToday(active);
}

}  // namespace Halvex::Framework::News
