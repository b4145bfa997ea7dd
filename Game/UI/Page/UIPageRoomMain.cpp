/*
 * Keeps the building list of the room page in step with the chosen upgrade amount and with the
 * camera. AddBuildingManagerList creates the entries, hidden at first, and both ways of changing
 * the amount end in ApplyUpgradeIndex, which passes it on to entries and unlocked rooms. Each
 * LateUpdate sizes the content to the visible entries and then, while isFocusing is set, eases the
 * list toward the camera's building until it arrives or a drag cancels it.
 */
#include "Game/UI/Page/UIPageRoomMain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Page/UIPageRoomTemplates.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

// The share of the remaining distance the list covers each frame while focusing.
constexpr float kFocusShare = 0.5f;
// Halving never lands exactly on the target, so this ends it: a list 800 units away is done after
// 17 frames.
constexpr float kFocusTolerance = 0.01f;

}  // namespace

void UIPageRoomMain::Start() {
  if (Shell::DraggableButton* surface = draggableButton.Get()) {
    // Without this, Focus would keep pulling the list back against the player's finger.
    surface->onBeginDrag = [self = Engine::Ref<UIPageRoomMain>(this)] {
      if (self) self->isFocusing = false;
    };
  }
}

void UIPageRoomMain::AddBuildingManagerList() {
  buildingManagers.clear();
  const Database::DatabaseMain* database = Shell::PQ::Database();
  const Vorn::VornMain* complex = Shell::PQ::Vorn::Main();
  if (database == nullptr || complex == nullptr) return;
  Engine::Transform* parent = content ? &content->transform() : &transform();
  const std::size_t rows = database->buildings().size();
  // Sized up front so that an entry's index stays its building id even if a clone fails; the
  // failed slot stays null and the loops over the list skip it.
  buildingManagers.resize(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    auto* entry = Shell::PrefabFactory::GetClone<UIPageRoomPrefab>(complex->buildingUIPrefab, parent);
    if (entry == nullptr) continue;
    entry->gameObject().SetName("Building " + std::to_string(i + 1));
    entry->AssignUpgrader();
    entry->ChangeUpgradeInfo(_upgradeIndex);
    // A building's entry shows once the building is built.
    entry->gameObject().SetActive(false);
    buildingManagers[i] = entry;
  }
}

void UIPageRoomMain::OnUpgradeSelectorClicked() {
  Framework::Core::QVR::Audio().PlaySFX("button_click", false);
  ApplyUpgradeIndex((_upgradeIndex + 1) % UPGRADE_TYPE_COUNT);
}

void UIPageRoomMain::ForceUpgradeSelectorIndex(int index) {
  if (index < 0 || index >= UPGRADE_TYPE_COUNT) {
    Shell::PyrelDebug::LogError("No upgrade amount " + std::to_string(index) + "; the selector keeps its amount");
    return;
  }
  ApplyUpgradeIndex(index);
}

void UIPageRoomMain::ApplyUpgradeIndex(int index) {
  // Stored before the refreshes below, because room upgrade pricing reads the amount from this
  // page.
  _upgradeIndex = index;
  for (const Engine::Ref<UIPageRoomPrefab>& entry : buildingManagers) {
    if (entry) entry->ChangeUpgradeInfo(index);
  }
  const Vorn::VornMain* complex = Shell::PQ::Vorn::Main();
  if (complex == nullptr) return;
  for (const Engine::Ref<Room::RoomMain>& room : complex->unlockedRooms) {
    if (!room) continue;
    if (Room::RoomUpgrader* upgrader = room->upgrader()) upgrader->RefreshUpgradeInfo();
  }
}

void UIPageRoomMain::LateUpdate() {
  // Runs first because Focus limits its target by the content height set here.
  FitContent();
  Focus();
}

void UIPageRoomMain::FitContent() {
  Engine::RectTransform* list = content.Get();
  if (list == nullptr) return;
  int shown = 0;
  for (const Engine::Ref<UIPageRoomPrefab>& entry : buildingManagers) {
    if (entry && entry->gameObject().activeSelf()) shown += 1;
  }
  float height = 0.0f;
  if (shown > 0) {
    // Room below the last entry lets it scroll up to the top of the view like the others.
    const Engine::RectTransform* viewRect =
        scrollrect ? scrollrect->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    const float view = viewRect != nullptr ? viewRect->rect().height : 0.0f;
    // One step per entry before the last, plus the taller of an entry and the view. In a 1920
    // parent the view is 714 at the panel's normal height, so the entry's 820 counts; maximised it
    // is 1564 and the view counts.
    height = static_cast<float>(shown - 1) * (Camera::CameraPagination::CONTENT_OFFSET + Camera::CameraPagination::CONTENT_SPACE) +
             std::max(UIPageRoomTemplates::ENTRY_HEIGHT, view);
  }
  Engine::Vector2 size = list->sizeDelta();
  if (size.y != height) {
    size.y = height;
    list->SetSizeDelta(size);
  }
}

void UIPageRoomMain::Focus() {
  const Tutorial::TutorialMain* tutorial = Shell::PQ::Tutorial::Main();
  // Set each frame, ahead of the early return, so scrolling comes back once the tutorial is no
  // longer in progress even when nothing is focusing.
  if (Engine::ScrollRect* list = scrollrect.Get()) list->SetVertical(tutorial == nullptr || !tutorial->onProgress);
  if (!isFocusing) return;
  const Camera::CameraPagination* camera = Shell::PQ::Camera::Page();
  const Database::DatabaseMain* database = Shell::PQ::Database();
  Engine::RectTransform* list = content.Get();
  if (camera == nullptr || database == nullptr || list == nullptr) return;
  const int page = camera->index();
  // The page past the last building (the construction view) has no entry; focusing waits.
  if (page >= static_cast<int>(database->buildings().size())) return;
  float target = camera->GetContentOffset(page);
  // A negative offset cancels the request, whereas the returns above leave it pending for a later
  // frame.
  if (target < 0.0f) {
    isFocusing = false;
    return;
  }
  const float height = list->rect().height;
  // The upper bound is kept from going negative, since std::clamp needs its low bound not to
  // exceed the high one.
  target = std::clamp(target, 0.0f, height > 0.0f ? height : 0.0f);
  Engine::Vector2 position = list->anchoredPosition();
  position.x += (0.0f - position.x) * kFocusShare;
  position.y += (target - position.y) * kFocusShare;
  list->SetAnchoredPosition(position);
  if (std::fabs(position.y - target) < kFocusTolerance) isFocusing = false;
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
