#pragma once
#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/TextMesh.h"

namespace Halvex::Vadozu::Pyrel::Room {
class RoomMain;
}

namespace Halvex::Vadozu::Pyrel::Vorn {

/// A built building shown in the scene.
struct BuildingAttribute {
  Engine::Ref<Engine::GameObject> transform;
  /// The building's clip player; its default clip is the reveal.
  Engine::Ref<Engine::Animation> anim;
  /// The building's name in its frame.
  Engine::Ref<Engine::TextMesh> label;
  Engine::Ref<Engine::GameObject> diorama;
  /// By slot.
  std::array<Engine::Ref<Room::RoomMain>, 5> rooms;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
