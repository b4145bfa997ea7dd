#pragma once
// The body of the popup "Mission": the player's rank with its title, badge and emblem, the bar
// of missions claimed toward the rank-up, one row per active mission, and the rank-up icon that
// leads to the prestige warning once the rank's missions are done.
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Mission/MissionUI.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionPopop : public Template::Singleton<MissionPopop> {
 public:
  /// Real seconds between the rank's last claim showing and the rank-up button appearing.
  static constexpr float RANK_UP_DELAY = 0.75f;
  /// Share of the remaining distance the bar moves each frame.
  static constexpr float BAR_STEP = 0.1f;
  static constexpr float BAR_SNAP = 0.01f;
  /// The tint that stands for the grey material on an interface image.
  static constexpr Engine::Color GREY_TINT{0.55f, 0.55f, 0.55f, 1.0f};

  Engine::Ref<Engine::Text> rankInfo;
  Engine::Ref<Engine::Text> rankTitle;
  Engine::Ref<Framework::Asset::AssetChanger> rankChanger;
  Engine::Ref<Framework::Asset::AssetChanger> emblemChanger;
  Engine::Ref<Engine::Slider> rankProgressBar;
  Engine::Ref<Engine::Text> rankProgressInfo;
  Engine::Ref<Engine::Image> rewardIcon;
  Engine::Ref<Engine::Button> rewardIconButton;
  Engine::Ref<Engine::Animation> rewardIconAnim;
  Engine::Ref<Engine::Button> settingButton;
  /// The rows, in display order.
  std::vector<Engine::Ref<MissionUI>> managers;

  void RefreshMissionList();
  void RefreshRewardStatus();
  /// One more claimed mission on the bar (never past the saved claims), then the reward state.
  void AddRankProgress();
  void OnMissionFinish();

  float targetRankBarValue() const { return _targetRankBarValue; }
  bool isInterpolatingRankBar() const { return _isInterpolatingRankBar; }
  /// The material the reward icon is drawn with: the display's grey one while locked, else none.
  const std::shared_ptr<const Engine::Material>& rewardIconMaterial() const { return _rewardIconMaterial; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartBar();
  void WriteProgressInfo();
  int RequiredMissions() const;

  bool _isInterpolatingRankBar = false;
  float _targetRankBarValue = 0.0f;
  bool _initialized = false;
  std::shared_ptr<const Engine::Material> _rewardIconMaterial;
  Engine::Subscription _missionFinished;
  Engine::Subscription _settingClick;
  Engine::Subscription _rankUpClick;
  // A reveal scheduled before the state changed again shows nothing.
  int _revealGeneration = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
