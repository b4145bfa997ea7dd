#pragma once
#include "Engine/Core/Math.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// Where a prop stands in a room, and whether it is drawn mirrored.
struct PropertyPosition {
  Engine::Vector3 position;
  bool flip = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Database
