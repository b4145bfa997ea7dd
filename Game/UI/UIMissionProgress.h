#pragma once
// One mission button of the header row: the mission's icon, a fill bar, the count and a finish
// state. Pressing a complete mission claims it; pressing another opens the mission popup at it.
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UserData/MissionData.h"

namespace Halvex::Vadozu::Pyrel::UI {

class UIMissionProgress : public Engine::Behaviour {
 public:
  static constexpr const char* START_CLIP = "Mission_start";
  static constexpr const char* FINISH_CLIP = "Mission_finish";
  static constexpr const char* FINISH_IDLE_CLIP = "Mission_finish_idle";
  /// Real seconds from a mission's completion to its idle clip.
  static constexpr float FINISH_IDLE_DELAY = 0.25f;

  Engine::Ref<Framework::Asset::AssetChanger> _iconChanger;
  /// Room number on room-upgrade missions.
  Engine::Ref<Engine::Text> _missionIconText;
  Engine::Ref<Engine::Image> _missionIcon;
  Engine::Ref<Engine::Image> _finishIcon;
  /// Filled from 0 to 1.
  Engine::Ref<Engine::Image> _missionBar;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::RectTransform> iconRect;
  Engine::Ref<Engine::Animation> _anim;
  Engine::Ref<Engine::GameObject> _glowingAnim;
  Engine::Ref<Engine::GameObject> _missionInfo;
  Engine::Ref<Engine::Text> _missionInfoText;
  /// Slot in the row.
  int _index = 0;
  std::string playedAnim;

  void UpdateProgress(const UserData::MissionData& mission);
  void ResetAnim();
  void OnButtonClicked();
  void Init(bool enableButton);

  const std::optional<UserData::MissionData>& data() const { return _data; }

 protected:
  void Start() override { Init(true); }

 private:
  void ShowProgress(float fraction);
  void UpdateIcon();
  void PlayStart();

  std::optional<UserData::MissionData> _data;
  bool _initialized = false;
  bool _onFinishPlay = false;
  bool _finishIdleAnimationPlayed = false;
  Engine::Subscription _click;
  // What the count shows, so an unchanged mission is not written again.
  double _shownProgress = -1.0;
  double _shownGoal = -1.0;
  std::string _shownIcon;
  bool _hasShown = false;
  // A second press in the frame of a claim would claim the mission that took this slot.
  std::int64_t _claimFrame = -1;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
