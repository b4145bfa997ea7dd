#pragma once
// One mission row of the mission popup: icon (with the room number on room-upgrade missions),
// description, progress and the claim button, shown only while the mission is complete.
#include <cstdint>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UserData/MissionData.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionUI : public Engine::Behaviour {
 public:
  /// Coins that fly from the claim button to the money counter.
  static constexpr int CLAIM_COIN_COUNT = 5;
  static constexpr float CLAIM_COIN_SPREAD = 44.0f;

  Engine::Ref<Framework::Asset::AssetChanger> iconChanger;
  /// Room number of room-upgrade missions.
  Engine::Ref<Engine::Text> iconText;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Text> progressInfo;
  Engine::Ref<Engine::Button> finishButton;
  /// The row's mission, as last handed in.
  UserData::MissionData data;
  /// The row's place in the popup, which is the mission's place in the active list.
  int index = 0;

  void SetData(const UserData::MissionData& mission);
  void UpdateContentDescription();
  void UpdateProgress();
  void UpdateIcon();
  /// The claim: rewards the mission, activates the next one and advances the popup's bar.
  void FinishMission();
  void OnFinishMission();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool _initialized = false;
  std::string _assetIcon;
  Engine::Subscription _finishClick;
  // What the labels show, so an unchanged mission is not written again.
  UserData::MissionData _shown;
  bool _hasShown = false;
  // A second press in the frame of a claim would claim the mission that took the row's place.
  std::int64_t _claimFrame = -1;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
