#pragma once

namespace Halvex::Vadozu::Pyrel::Room {

/// Where a room sits in its building.
struct RoomPosition {
  /// Column 0.
  bool isLeft = false;
  /// The top row's double room.
  bool isTop = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
