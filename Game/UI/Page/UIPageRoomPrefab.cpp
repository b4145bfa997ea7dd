#include "Game/UI/Page/UIPageRoomPrefab.h"

#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageRoomMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

void UIPageRoomPrefab::AssignUpgrader() {
  Engine::Button* selector = upgradeSelector.Get();
  if (selector == nullptr) return;
  // The page outlives its entries, so the handler finds it afresh on each click.
  selector->onClick().AddForever([] {
    if (UIPageRoomMain* page = Shell::PQ::UI::Page::Room()) page->OnUpgradeSelectorClicked();
  });
}

void UIPageRoomPrefab::ChangeUpgradeInfo(int index) {
  static constexpr const char* kLabels[UIPageRoomMain::UPGRADE_TYPE_COUNT] = {"x1", "x10", "x100", "MAX"};
  if (index < 0 || index >= UIPageRoomMain::UPGRADE_TYPE_COUNT) return;
  if (Engine::Text* info = upgradeSelectorInfo.Get()) info->SetText(kLabels[index]);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
