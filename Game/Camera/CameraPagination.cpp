/*
 * Keeps the camera's row of building pages: their x positions, the current index and a
 * notification flag for each. SetInitialPosition places the camera and lays the pages out, and has
 * to run before swiping, since SwipePage refuses an index outside the pages. SwipePage itself only
 * changes the index and asks the room page to focus, while AutoSwipeTo moves the camera over
 * several frames.
 */
#include "Game/Camera/CameraPagination.h"

#include <cstddef>
#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Camera {

namespace {

std::size_t BuildingRows() {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  return database != nullptr ? database->buildings().size() : 0;
}

}  // namespace

void CameraPagination::Start() {
  if (_contentOffsets.empty()) InitialContentOffset();
}

void CameraPagination::SetCameraX(float x) {
  Engine::Vector3 position = transform().position();
  position.x = x;
  transform().SetPosition(position);
}

void CameraPagination::FocusRoomPage() {
  if (UI::Page::UIPageRoomMain* page = Shell::PQ::UI::Page::Room()) page->isFocusing = true;
}

// x is replaced but y is added to: from y 1, a target of (3, 2) gives y 5 and x 6 before the page
// offset, and a second call gives y 9.
void CameraPagination::SetInitialPosition(Engine::Vector3 target, float /*targetWidth*/) {
  Engine::Vector3 position = transform().position();
  position.x = 2.0f * target.x;
  position.y += 2.0f * target.y;
  transform().SetPosition(position);
  _laidOutY = position.y;
  InitializePaginations(position.x);
}

void CameraPagination::InitializePaginations(float cameraX) {
  // One page more than there are buildings, so front() below exists even without a database; 12
  // buildings give pages 0 to 12.
  paginations.assign(BuildingRows() + 1, Pagination{});
  for (std::size_t page = 0; page < paginations.size(); ++page) {
    paginations[page].x = cameraX + BASE_OFFSET + Vorn::VornMain::BUILDING_WIDTH * static_cast<float>(page);
  }
  _index = 0;
  SetCameraX(paginations.front().x);
  ResetSideArrows();
}

void CameraPagination::InitialContentOffset() {
  _contentOffsets.assign(BuildingRows(), 0.0f);
  for (std::size_t i = 0; i < _contentOffsets.size(); ++i) {
    _contentOffsets[i] = static_cast<float>(i) * (CONTENT_OFFSET + CONTENT_SPACE);
  }
}

void CameraPagination::SwipePage(int direction) {
  const int target = _index + direction;
  if (target < 0 || target >= static_cast<int>(paginations.size())) return;
  FocusRoomPage();
  _index = target;
  ResetSideArrows();
}

void CameraPagination::AutoSwipeTo(int idx, std::function<void()> onSwipeComplete) {
  StartCoroutine(AutoSwipeRoutine(idx, std::move(onSwipeComplete)));
}

// The callback is taken by value because the coroutine outlives the call that started it. An index
// outside the pages moves nothing, yet the wait and the callback still happen.
Engine::Routine CameraPagination::AutoSwipeRoutine(int idx, std::function<void()> onSwipeComplete) {
  _index = idx;
  float elapsed = 0.0f;
  while (elapsed < AUTO_SWIPE_DURATION) {
    if (idx >= 0 && static_cast<std::size_t>(idx) < paginations.size()) {
      const float x = transform().position().x;
      // Closes a growing share of the gap that remains, not of the original distance: at half the
      // duration, a gap of 4 shrinks by 2 in that frame.
      SetCameraX(x + (paginations[static_cast<std::size_t>(idx)].x - x) * (elapsed / AUTO_SWIPE_DURATION));
    }
    elapsed += Engine::Time::DeltaTime();
    co_await Engine::NextFrame{};
  }
  if (onSwipeComplete) onSwipeComplete();
}

void CameraPagination::SetContentPosition(int id) {
  if (id == _index) FocusRoomPage();
}

float CameraPagination::GetContentOffset(int id) const {
  const auto& saved = UserData::UserDataManager::data.buildings;
  if (id < 0 || static_cast<std::size_t>(id) >= saved.size() || !saved[static_cast<std::size_t>(id)].isBuilt) {
    return NO_CONTENT_OFFSET;
  }
  if (static_cast<std::size_t>(id) < _contentOffsets.size()) return _contentOffsets[static_cast<std::size_t>(id)];
  // Same formula as the table, for ids it does not cover, as when it has not been filled yet.
  return static_cast<float>(id) * (CONTENT_OFFSET + CONTENT_SPACE);
}

void CameraPagination::RecheckIndex() {
  if (_index < 0) _index = 0;
  const Vorn::VornMain* main = Shell::PQ::Vorn::Main();
  if (main == nullptr) return;
  // Before the complex is laid out no page is reachable yet, and none is taken away.
  const int last = main->GetBuildingAvailableAreaCount() - 1;
  // With 3 available areas the last page is 2, so an index of 5 drops to 2.
  if (last >= 0 && _index > last) _index = last;
}

void CameraPagination::ShowNotification(int id, bool show) {
  if (id < 0 || id >= static_cast<int>(paginations.size())) return;
  Pagination& page = paginations[static_cast<std::size_t>(id)];
  // Arrows are reset only when the flag changes.
  if (page.showNotification != show) ResetSideArrows();
  page.showNotification = show;
}

void CameraPagination::ResetSideArrows() {
  if (const UI::UIMain* display = Shell::PQ::UI::Main()) {
    if (CameraSideNotification* arrows = display->CameraSideNotif.Get()) arrows->ResetNotification();
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Camera
