#pragma once
// The tenant figure of a rented room: wanders inside its room, panics on screen taps, and walks
// out when the stay ends; the end of its leave clip hands it back to the room.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Game/Character/CharacterBase.h"

namespace Halvex::Vadozu::Pyrel::Room {
class RoomMain;
}

namespace Halvex::Vadozu::Pyrel::Character {

class CharacterTenant : public CharacterBase {
 public:
  /// Shared by every tenant: set on each screen tap, cleared 2 seconds after the last one.
  inline static bool isPanic = false;
  inline static float panicTime = 0.0f;
  /// The clip event at the end of the "Leaving" clip.
  static constexpr const char* LEAVE_COMPLETE_EVENT = "OnLeaveAnimationComplete";
  /// Half the walkable width of the double room and of a single room.
  static constexpr float DOUBLE_HALF_WIDTH = 1.9f;
  static constexpr float SINGLE_HALF_WIDTH = 0.75f;
  /// Seconds a tenant stands frozen when a panic begins.
  static constexpr float PANIC_FREEZE = 1.0f;

  void UpdatePerFrame();
  void RandomizeTarget();
  void SetRoom(Room::RoomMain* room);
  /// The arrival of a tenant who moves in now.
  void ComeAnimation();
  void StartLeave();
  /// End of the leave clip: the room takes the figure back.
  void OnLeaveAnimationComplete();
  bool isLeaving() const { return _isLeaving; }
  Room::RoomMain* room() const { return _room.Get(); }
  /// Lowest and highest x the tenant walks to.
  Engine::Vector2 bound() const { return _bound; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  float _panicDelay = 0.0f;
  Engine::Ref<Room::RoomMain> _room;
  Engine::Ref<Engine::ParticleSystem> _effectDust;
  Engine::Vector2 _bound{};
  bool _isLeaving = false;
  // The panic state last handed to the animator.
  bool _panicShown = false;
  Engine::Subscription _leaveHandler;
};

}  // namespace Halvex::Vadozu::Pyrel::Character
