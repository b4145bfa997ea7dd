#pragma once
// The pool of room prop objects. A prop returns to the pool by being deactivated; the next
// request takes the first inactive prop again, so re-decorating a room builds no new objects.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Game/Database/PropertyDataScriptable.h"
#include "Game/Room/RoomPosition.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Room {

class PropertyPool : public Template::Singleton<PropertyPool> {
 public:
  /// Asset type under which prop sprites are registered; the value is the prop asset's name.
  static constexpr std::string_view PROPERTY_ASSET_TYPE = "Property";

  /// Parent of the pooled props; the pool's own object when unset.
  Engine::Ref<Engine::GameObject> propertyParent;
  /// Object template of a prop; empty builds a plain sprite with its sprite-by-key component.
  std::string propertyPrefab;

  /// The first inactive pooled prop made active, else a new one appended to the pool.
  Engine::GameObject& GetPooledPropertyObject();

  /// A pooled prop at roomPos plus the placement for the room's place in its building,
  /// flipped as that placement says and showing the sprite keyed by `assetName`.
  Engine::GameObject& InstantiateProperty(const Database::PropertyDataScriptable& property,
                                          const std::string& assetName, Engine::Vector3 roomPos,
                                          RoomPosition roomAlign);

  /// The double room takes `doubleRoom`; a right single room `singleRoom`; a left single room
  /// `singleRoom` mirrored (x negated, flip inverted).
  static Database::PropertyPosition PlacementFor(const Database::PropertyDataScriptable& property,
                                                 RoomPosition roomAlign);

  /// Pooled props that still exist, active or not.
  std::size_t PooledCount() const;

 private:
  Engine::GameObject& CreatePropertyObject();

  std::vector<Engine::Ref<Engine::GameObject>> _pooledPropertyObjs;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
