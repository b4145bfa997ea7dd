#pragma once
// A room's entry in the room page: the number, the unlock button with its price while locked,
// and the manager content once unlocked. The room and its upgrader write the widgets; the entry
// itself answers whether the bar is full, formats the level and keeps its idle clip alive
// across hiding.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Room/ManagerContent.h"

namespace Halvex::Vadozu::Pyrel::Room {

class RoomUI : public Engine::Behaviour {
 public:
  static constexpr const char* IDLE_CLIP = "room_idle";
  /// Size of the "Lv" word in the level text.
  static constexpr int LEVEL_LARGE_SIZE = 35;

  /// "KAMAR" and the room number.
  Engine::Ref<Engine::Text> number;
  ManagerContent content;
  Engine::Ref<Engine::Button> unlockButton;
  Engine::Ref<Engine::Image> unlockSprite;
  Engine::Ref<Engine::Text> unlockPrice;
  /// The entry was hidden while its animation played.
  bool animationInterupted = false;

  /// The bar's value equals its maximum exactly (the bar clamps there).
  bool barIsFull() const;
  /// "{Lv}" and the level, the word at LEVEL_LARGE_SIZE.
  void RefreshLevelText(int level);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
