#include "Game/UI/Page/UIPageRoomMain.h"

#include <string>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

void UIPageRoomMain::AddBuildingManagerList() {
  buildingManagers.clear();
  const Database::DatabaseMain* database = Shell::PQ::Database();
  const Vorn::VornMain* complex = Shell::PQ::Vorn::Main();
  if (database == nullptr || complex == nullptr) return;
  Engine::Transform* parent = content ? &content->transform() : &transform();
  const std::size_t rows = database->buildings().size();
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

void UIPageRoomMain::ForceUpgradeSelectorIndex(int index) { ApplyUpgradeIndex(index); }

void UIPageRoomMain::ApplyUpgradeIndex(int index) {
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

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
