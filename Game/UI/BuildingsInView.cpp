#include "Game/UI/BuildingsInView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::UI {

namespace {

using Camera::CameraPagination;

// One entry of the room page's list with the gap below it.
constexpr float kEntryPitch = CameraPagination::CONTENT_OFFSET + CameraPagination::CONTENT_SPACE;

float Motion(std::optional<float>& last, float now) {
  const float moved = last ? std::fabs(now - *last) : 0.0f;
  last = now;
  return moved;
}

}  // namespace

void BuildingsInView::Update() {
  const CameraPagination* pages = Shell::PQ::Camera::Page();
  _paged = pages != nullptr && !pages->paginations.empty();
  _listed = false;
  if (!_paged) return;
  _cameraX = pages->transform().position().x;
  // A building is seen from its own page's camera x less half the view and half its width; one
  // building more covers a view that moves less than a page between the refresh and the drawing.
  _cameraReach = CameraPagination::DYNAMIC_OFFSET() + 1.5f * Vorn::VornMain::BUILDING_WIDTH +
                 Motion(_lastCameraX, _cameraX);

  const Page::UIPageRoomMain* page = Shell::PQ::UI::Page::Room();
  const Engine::RectTransform* list = page != nullptr ? page->content.Get() : nullptr;
  const Engine::ScrollRect* scroll = page != nullptr ? page->scrollrect.Get() : nullptr;
  if (list == nullptr || scroll == nullptr) return;
  const Engine::RectTransform* view =
      scroll->viewport() ? scroll->viewport().Get() : scroll->gameObject().GetComponent<Engine::RectTransform>();
  const float top = list->anchoredPosition().y;
  const float height = view != nullptr ? std::fabs(view->rect().height) : 0.0f;
  const float moved = Motion(_lastListY, top);
  _listed = true;
  _listFrom = top - moved - kEntryPitch;
  _listTo = top + height + moved + kEntryPitch;
  if (page->isFocusing) {
    // The list eases toward the camera's building and may cover half the way in one frame.
    const float target = pages->GetContentOffset(pages->index());
    if (target >= 0.0f) {
      _listFrom = std::min(_listFrom, target - kEntryPitch);
      _listTo = std::max(_listTo, target + height + kEntryPitch);
    }
  }
}

bool BuildingsInView::Contains(int buildingId) const {
  if (!_paged) return true;
  const CameraPagination* pages = Shell::PQ::Camera::Page();
  if (pages == nullptr) return true;
  if (buildingId >= 0 && static_cast<std::size_t>(buildingId) < pages->paginations.size() &&
      std::fabs(pages->paginations[static_cast<std::size_t>(buildingId)].x - _cameraX) < _cameraReach) {
    return true;
  }
  if (!_listed) return false;
  const float offset = pages->GetContentOffset(buildingId);
  return offset >= 0.0f && offset < _listTo && offset + CameraPagination::CONTENT_OFFSET > _listFrom;
}

}  // namespace Halvex::Vadozu::Pyrel::UI
