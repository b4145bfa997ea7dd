#pragma once
// The room page: one entry per building with the widgets of its rooms, and the upgrade amount
// that room upgrade pricing reads. This form keeps the entries and the selector; the list's
// scrolling and focusing come with the page's view.
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Template/Singleton.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageRoomMain : public Template::Singleton<UIPageRoomMain> {
 public:
  static constexpr int UPGRADE_TYPE_COUNT = 4;

  /// Where the entries are created; the page's own object when unset.
  Engine::Ref<Engine::RectTransform> content;
  /// Entries by building id.
  std::vector<Engine::Ref<UIPageRoomPrefab>> buildingManagers;

  /// 0 "x1", 1 "x10", 2 "x100", 3 "MAX".
  int upgradeIndex() const { return _upgradeIndex; }
  bool isFocusing = false;

  /// One entry per building row, from the complex's building entry template.
  void AddBuildingManagerList();
  /// Steps the amount 0, 1, 2, 3, 0, ... and refreshes every entry and unlocked room.
  void OnUpgradeSelectorClicked();
  /// The same with the given amount and without the click sound.
  void ForceUpgradeSelectorIndex(int index);

 private:
  void ApplyUpgradeIndex(int index);

  int _upgradeIndex = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
