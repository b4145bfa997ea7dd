#pragma once
// The building entry of the room page: the name, the rename button, the upgrade-amount
// selector with its label, and the widgets of the building's five rooms.
namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageRoomTemplates {
 public:
  UIPageRoomTemplates() = delete;

  static constexpr const char* BUILDING_ENTRY_PATH = "Prefabs/UI/Building Entry";
  static constexpr int ROOM_ENTRY_COUNT = 5;

  /// Registers the entry template once.
  static void RegisterAll();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
