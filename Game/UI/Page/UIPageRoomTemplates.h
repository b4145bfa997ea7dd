#pragma once
// The building entry of the room page: the name, the rename button, the upgrade-amount
// selector with its label, and the widgets of the building's five rooms, laid out as the
// building stands (the double room on top, then the two rows of single rooms).
namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageRoomTemplates {
 public:
  UIPageRoomTemplates() = delete;

  static constexpr const char* BUILDING_ENTRY_PATH = "Prefabs/UI/Building Entry";
  static constexpr int ROOM_ENTRY_COUNT = 5;
  /// An entry's size in the list; the list stacks them CameraPagination::CONTENT_SPACE apart.
  static constexpr float ENTRY_WIDTH = 1040.0f;
  static constexpr float ENTRY_HEIGHT = 820.0f;
  static constexpr float HEADER_HEIGHT = 100.0f;

  /// Registers the entry template once.
  static void RegisterAll();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
