#pragma once
// An interface element a lesson can highlight, registered under a text id with the action a tap
// on its highlighted copy runs.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialSpotlightable : public Engine::Behaviour {
 public:
  // The ids the game registers: the first room's widgets, the staff lesson's button, the street
  // above the panel, the gacha's free card, the header's rank and mission blocks and the rooms' tab.
  static constexpr const char* UNLOCK = "Unlock";
  static constexpr const char* ROOM_BAR = "Room Bar";
  static constexpr const char* UPGRADE = "Upgrade";
  static constexpr const char* ACTION = "Action";
  static constexpr const char* STAFF_BUTTON = "Staff Button";
  static constexpr const char* UPPER_AREA = "Upper Area";
  static constexpr const char* GACHA_CARD = "Gacha Card";
  static constexpr const char* RANK = "Rank";
  static constexpr const char* MISSIONS = "Missions";
  static constexpr const char* ROOM_TAB = "Room Tab";
  static constexpr std::array<std::string_view, 10> TARGET_IDS = {UNLOCK,     ROOM_BAR,   UPGRADE, ACTION,   STAFF_BUTTON,
                                                                  UPPER_AREA, GACHA_CARD, RANK,    MISSIONS, ROOM_TAB};
  static bool IsKnownTarget(std::string_view targetId);

  std::string id;
  /// The highlighted copy drops the element's children.
  bool removeChildren = false;
  std::function<void()> callback;
  Engine::Ref<Engine::RectTransform> originRect;
  Engine::Ref<Engine::RectTransform> cloneRect;

  /// Registers under `id`, replacing an earlier target of that id. Without a callback the
  /// element's own button click, or drag-button click, or (for a world label) a screen tap is used.
  void Register(const std::string& targetId, std::function<void()> targetCallback = {});

 protected:
  void Awake() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
