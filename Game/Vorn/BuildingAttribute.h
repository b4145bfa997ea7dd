#pragma once
#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Halvex::Vadozu::Pyrel::Room {
class RoomMain;
}

namespace Halvex::Vadozu::Pyrel::Vorn {

/// A built building shown in the scene.
struct BuildingAttribute {
  Engine::Ref<Engine::GameObject> transform;
  /// By slot.
  std::array<Engine::Ref<Room::RoomMain>, 5> rooms;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
