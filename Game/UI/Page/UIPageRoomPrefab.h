#pragma once
// One building's entry in the room page: its name, rename button, the upgrade-amount selector
// and the widgets of its five rooms.
#include <array>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Room/RoomUI.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageRoomPrefab : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Button> rename;
  Engine::Ref<Engine::Button> upgradeSelector;
  Engine::Ref<Engine::Text> upgradeSelectorInfo;
  /// By slot.
  std::array<Engine::Ref<Room::RoomUI>, 5> roomManagers;

  /// The selector's click steps the page's upgrade amount.
  void AssignUpgrader();
  /// "x1", "x10", "x100" or "MAX" for 0 to 3; another index changes nothing.
  void ChangeUpgradeInfo(int index);
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
