#pragma once
// The blockade object templates, one single-room and one double-room blockade per building,
// registered under PyrelConstant::RESOURCES_ROOM_BLOCK + the blockade's object name. Each has
// a "Body" child with the drawn barrier and three clips driving it: a looping idle sway, a
// short tapped wobble and the opening, which folds the body away.
#include <string>

#include "Engine/Core/Math.h"

namespace Halvex::Vadozu::Pyrel::Room {

class RoomBlockadeTemplates {
 public:
  RoomBlockadeTemplates() = delete;

  static constexpr Engine::Vector2 SINGLE_SCALE{1.0f, 1.0f};
  /// The double room spans two single rooms.
  static constexpr Engine::Vector2 DOUBLE_SCALE{2.0f, 1.0f};
  static constexpr float IDLE_LENGTH = 2.0f;
  static constexpr float TAPPED_LENGTH = 0.4f;
  static constexpr float OPEN_LENGTH = 0.75f;
  /// Drawn in front of the room's contents and its figures.
  static constexpr int SORTING_ORDER = 10;

  /// The template path of the blockade of building `buildingId`, slot `slot`.
  static std::string Path(int buildingId, int slot);
  /// Registers the single and the double blockade of `buildingId`, except where a template is
  /// registered already, so that content registered first stands.
  static void Register(int buildingId);
};

}  // namespace Halvex::Vadozu::Pyrel::Room
