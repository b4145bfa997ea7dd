#pragma once
// The widget tree of one room's entry in the room page, built under a building's entry.
#include "Engine/Core/GameObject.h"
#include "Game/Room/RoomUI.h"

namespace Halvex::Vadozu::Pyrel::Room {

class RoomUITemplates {
 public:
  RoomUITemplates() = delete;

  /// The entry's clips: its show after a blockade and the idle loop it returns to.
  static constexpr const char* SHOW_CLIP = "room_show";
  static constexpr float SHOW_LENGTH = 0.5f;
  static constexpr float IDLE_LENGTH = 2.0f;

  /// Builds the entry of slot `slot` (4 is the double room) under `parent`, every widget of
  /// its RoomUI and manager content set.
  static RoomUI& BuildEntry(Engine::GameObject& parent, int slot);
};

}  // namespace Halvex::Vadozu::Pyrel::Room
