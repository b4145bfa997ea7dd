#pragma once
// The room page, tab 0 of the bottom panel: a vertical list with one entry per building (its
// name, rename button, the shared upgrade-amount selector and the widgets of its five rooms).
// It keeps the upgrade amount that room upgrade pricing reads, and scrolls the list to the
// building the camera shows when asked to focus.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Shell/DraggableButton.h"
#include "Game/Template/Singleton.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageRoomMain : public Template::Singleton<UIPageRoomMain> {
 public:
  static constexpr int UPGRADE_TYPE_COUNT = 4;

  /// The list.
  Engine::Ref<Engine::ScrollRect> scrollrect;
  /// Where the entries are created; the page's own object when unset.
  Engine::Ref<Engine::RectTransform> content;
  /// The list's drag surface; a drag on it stops focusing.
  Engine::Ref<Shell::DraggableButton> draggableButton;
  /// Entries by building id.
  std::vector<Engine::Ref<UIPageRoomPrefab>> buildingManagers;

  /// 0 "x1", 1 "x10", 2 "x100", 3 "MAX".
  int upgradeIndex() const { return _upgradeIndex; }
  /// The list eases to the entry of the building the camera shows; set by camera paging.
  bool isFocusing = false;

  /// One entry per building row, from the complex's building entry template.
  void AddBuildingManagerList();
  /// Steps the amount 0, 1, 2, 3, 0, ... and refreshes every entry and unlocked room.
  void OnUpgradeSelectorClicked();
  /// The same with the given amount and without the click sound; an amount outside 0 to 3 is
  /// ignored.
  void ForceUpgradeSelectorIndex(int index);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void ApplyUpgradeIndex(int index);
  void Focus();
  /// The list content is as tall as its shown entries, as the camera's offsets expect.
  void FitContent();

  int _upgradeIndex = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
