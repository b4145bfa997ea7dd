#pragma once
// The room's side of its rank blockade, on the room object: creates the blockade, applies a
// block or an opening (an opening waits until no popup shows), and reveals the room frame and
// the room-page entry once the blockade is gone. The room decides when; this carries it out.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Game/Room/RoomBlockade.h"

namespace Halvex::Vadozu::Pyrel::Room {

class RoomBlockadeControl : public Engine::Behaviour {
 public:
  /// Where the blockade stands in front of its room.
  static constexpr Engine::Vector3 BLOCKADE_POSITION{0.0f, -0.8f, 0.0f};

  /// The room frame (the parent of the room-number label), shown once the room is free.
  Engine::Ref<Engine::GameObject> roomFrame;
  /// The room's entry in the room page and its appear animation, when the room has them.
  Engine::Ref<Engine::GameObject> pageEntry;
  Engine::Ref<Engine::Animation> pageEntryAnim;

  /// Clones the blockade of building `buildingId`, slot `slot` under this room; null, with the
  /// cloner's error line, when its template is missing.
  RoomBlockade* SpawnBlockade(int buildingId, int slot);
  RoomBlockade* blockade() const { return _blockade.Get(); }

  /// Blocks at once, or frees the room (with the opening when `isPlayOpenAnim`) as soon as no
  /// popup shows. A later call replaces a free that still waits.
  void SetBlockade(bool isBlockRoom, bool isPlayOpenAnim);
  /// Shows the room frame and stops listening for the opening's end.
  void ShowRoomFrame();
  /// No popup shows and none waits in the queue (also when the scene has no popup manager).
  static bool NoPopupOverlay();

  /// A free of the room waits for the popups to close.
  bool isWaitingForPopup() const { return _isWaiting; }

 private:
  void ApplyBlockade(bool isBlockRoom, bool isPlayOpenAnim);

  Engine::Ref<RoomBlockade> _blockade;
  Engine::Subscription _frameOnOpened;
  // Each SetBlockade call takes the next number; a waiting free only applies when still the latest.
  unsigned _applyCall = 0;
  bool _isWaiting = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
