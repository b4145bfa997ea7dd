/*
 * Hands out room prop objects and reuses the inactive ones, so an object's active flag is what
 * marks it as taken. InstantiateProperty asks GetPooledPropertyObject for an object, which falls
 * back to CreatePropertyObject, then moves it by the offset from PlacementFor and resets what an
 * earlier room may have changed. Whoever holds a prop gives it back by deactivating it, since
 * there is no release call.
 */
#include "Game/Room/PropertyPool.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Package/Asset/AssetChanger.h"

namespace Halvex::Vadozu::Pyrel::Room {

using Framework::Asset::AssetChanger;

Engine::GameObject& PropertyPool::GetPooledPropertyObject() {
  for (const Engine::Ref<Engine::GameObject>& pooled : _pooledPropertyObjs) {
    Engine::GameObject* object = pooled.Get();
    // Skips objects already being destroyed: they may still be reachable and inactive, yet would
    // vanish from the room that received them.
    if (object != nullptr && !object->activeSelf() && !object->IsDestroying()) {
      // Activated before it is returned, so a second request in the same frame cannot receive the
      // same object.
      object->SetActive(true);
      return *object;
    }
  }
  Engine::GameObject& created = CreatePropertyObject();
  _pooledPropertyObjs.emplace_back(created);
  return created;
}

Engine::GameObject& PropertyPool::CreatePropertyObject() {
  Engine::GameObject* parentObject = propertyParent ? propertyParent.Get() : &gameObject();
  Engine::Transform* parent = &parentObject->transform();
  if (!propertyPrefab.empty()) {
    if (const Engine::ObjectTemplate* prefab = Engine::ObjectTemplate::Find(propertyPrefab)) {
      return prefab->Instantiate(parent);
    }
    Engine::Log::Error("The prop template '" + propertyPrefab + "' is not registered; a plain prop is used.");
  }
  Engine::GameObject& object = Engine::GameObject::Create("Property", parent);
  object.AddComponent<Engine::SpriteRenderer>();
  AssetChanger& changer = object.AddComponent<AssetChanger>();
  changer.AssetType = std::string(PROPERTY_ASSET_TYPE);
  return object;
}

Database::PropertyPosition PropertyPool::PlacementFor(const Database::PropertyDataScriptable& property,
                                                      RoomPosition roomAlign) {
  // Only roomAlign.isTop picks the double placement, and it wins over isLeft, so a double room is
  // never mirrored.
  if (roomAlign.isTop) return property.doubleRoom;
  Database::PropertyPosition placement = property.singleRoom;
  if (roomAlign.isLeft) {
    // With singleRoom at x 1.5 and flip false, a left room gets x -1.5 and flip true; placement is
    // a copy, so the shared table row stays unmirrored.
    placement.position.x = -placement.position.x;
    placement.flip = !placement.flip;
  }
  return placement;
}

Engine::GameObject& PropertyPool::InstantiateProperty(const Database::PropertyDataScriptable& property,
                                                      const std::string& assetName, Engine::Vector3 roomPos,
                                                      RoomPosition roomAlign) {
  Engine::GameObject& object = GetPooledPropertyObject();
  const Database::PropertyPosition placement = PlacementFor(property, roomAlign);
  object.transform().SetPosition(roomPos + placement.position);
  // A pooled prop may come back shrunk, faded or hidden from its last room.
  object.transform().SetLocalScale(Engine::Vector3::One());
  if (auto* renderer = object.GetComponentInChildren<Engine::SpriteRenderer>(true)) {
    renderer->SetFlipX(placement.flip);
    renderer->SetColor(Engine::Color::White());
    renderer->SetEnabled(true);
  }
  if (auto* changer = object.GetComponentInChildren<AssetChanger>(true)) changer->SetValue(assetName);
  return object;
}

std::size_t PropertyPool::PooledCount() const {
  std::size_t count = 0;
  for (const Engine::Ref<Engine::GameObject>& pooled : _pooledPropertyObjs) {
    if (pooled) ++count;
  }
  return count;
}

}  // namespace Halvex::Vadozu::Pyrel::Room
