#pragma once
// The companion of a room that places the props its table row lists, tints them with the room's
// light, grows them in when they appear and fades them out when the tenant has left, and switches
// the room's banner and stay frame.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Database/PropertyDataScriptable.h"

namespace Halvex::Vadozu::Pyrel::Room {

class RoomMain;
class PropertyPool;

class RoomDecorator : public Engine::Behaviour {
 public:
  /// Tint of every prop while the room is dark.
  static constexpr Engine::Color UNLIT_COLOR = Engine::Color::Grey();

  /// The room's banner, shown while an unlocked room has no tenant.
  Engine::Ref<Engine::GameObject> banner;
  /// The parent of the room's stay label.
  Engine::Ref<Engine::GameObject> stayFrame;
  /// The prop assets in number order; null reads them from the game tables.
  const std::vector<Database::PropertyDataScriptable>* propertyAssets = nullptr;
  /// The prop pool; null uses the scene's.
  Engine::Ref<PropertyPool> pool;

  /// Places the props of the room's row ("-1" leaves a place empty), grey, then grows them in.
  void SpawnProperties(const std::vector<std::string>& props);

  /// Grows every placed prop from nothing toward full size, a quarter of the way per frame.
  Engine::Routine ShowingProperty();
  /// Fades every placed prop out, then returns them to the pool and forgets them.
  Engine::Routine RemovingProperty();

  /// Banner on exactly when `show`; the stay frame on exactly when (not show) differs from applyAll.
  void ShowBanner(bool show, bool applyAll);
  void SetPropsVisibility(bool visible);
  /// White when lit, grey when dark.
  void SetLight(bool turnedOn);

  /// The placed props in placing order.
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& properties() const { return _properties; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const std::vector<Database::PropertyDataScriptable>* Assets() const;
  void ReleaseProperties();
  bool IsRoomUnlocked() const;

  Engine::Ref<RoomMain> _main;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _properties;
  Engine::RoutineHandle _showing;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
