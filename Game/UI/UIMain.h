#pragma once
// The heads-up display of the game scene: the header (money, income, settings, rank block and
// boost indicators), the side arrows, the pooled screen effects (a coin that flies to the money
// counter, a tap splash), and the sprite and clip tables that rooms, rewards and pages share.
// The time driver calls UpdatePerFrame once per frame, which also steps every room.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Game/Template/Singleton.h"
#include "Game/Camera/CameraSideNotification.h"
#include "Game/UI/BuildingsInView.h"
#include "Game/UI/UIHeader.h"

namespace Halvex::Vadozu::Pyrel::UI {

enum class ScreenEffect {
  /// The coin that flies to the money counter.
  Collect = 0,
  /// The tap splash.
  Tap = 1,
};

class UIMain : public Template::Singleton<UIMain> {
 public:
  /// The emblem keys stop at this rank.
  static constexpr int MAX_RANK_EMBLEM = 49;
  static constexpr int TAP_POOL_COUNT = 10;
  static constexpr int COLLECT_POOL_COUNT = 10;
  /// A pool holding more than this shows nothing more while all its effects are busy.
  static constexpr int MAX_POOLED_COUNT = 55;
  /// Follows the income per second in the header.
  static constexpr const char* PER_SECOND_SUFFIX = "/detik";

  /// Parent of every pooled effect; the display's own object when unset.
  Engine::Ref<Engine::GameObject> effectParent;
  /// Grey look of unavailable icons.
  std::shared_ptr<Engine::Material> greyscaleMaterial;
  /// Template paths of the flying coin and of the tap splash.
  std::string collectEffectPrefab;
  std::string tapEffectPrefab;
  /// Frames the tap splashes take in turn.
  std::vector<std::shared_ptr<const Engine::Sprite>> tapEffectSprites;
  /// Room action-button icons and their looping clips by action index (0 invite, 1 leftover).
  std::vector<std::shared_ptr<const Engine::Sprite>> roomIconSprites;
  std::vector<std::shared_ptr<const Engine::AnimationClip>> roomAnimationClips;
  /// Cost button looks: 0 disabled, 1 enabled, 2 enabled action button.
  std::vector<std::shared_ptr<const Engine::Sprite>> costButtonSprites;
  /// Boost indicator frames: 0 income alone, 1 income with both slots, 2 tap alone, 3 tap with
  /// both slots.
  std::vector<std::shared_ptr<const Engine::Sprite>> multiplierSprites;

  /// The side arrows toward pages with something to do.
  Engine::Ref<Camera::CameraSideNotification> CameraSideNotif;

  UIHeader* Header() const { return _header.Get(); }
  void SetHeader(UIHeader* header) { _header = header; }
  /// World position of the header's money counter, as of this frame.
  Engine::Vector3 coinWorldPos() const { return _coinWorldPos; }

  /// Once per scene: clones the header and the side arrows when the scene has none.
  void Init() override;
  /// Header rank number = the saved rank level; badge key = min(level, 49).
  void UpdateRankWording();
  /// The header's rank bar: the rank's claimed missions (clamped) out of its required ones.
  void UpdateRankProgressBar();
  /// The header's row of mission buttons, from the active missions.
  void UpdateMissionProgress();
  /// Shows the rank-up notice exactly when the rank's claimed missions reach its requirement.
  void CheckForRankNotification();
  /// The rank-up-ready decorations, with the "rank_glow" clip, or the "rank_idle" clip.
  void ShowRankNotification(bool show);

  /// Once per frame from the time driver: the money texts, every room's frame step (widgets
  /// refreshed only for buildings that may be seen) and the page notification of each building
  /// with something to do.
  void UpdatePerFrame();

  /// Shows one pooled effect of `type` at a world position, drawn on top of the others.
  void SpawnEffect(Engine::Vector3 position, ScreenEffect type);
  const std::vector<Engine::Ref<Engine::GameObject>>& pooledEffects(ScreenEffect type) const {
    return type == ScreenEffect::Collect ? _pooledCollectEffects : _pooledTapEffects;
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::GameObject* CreateEffect(ScreenEffect type);
  static void SetLabel(Engine::Text* label, const std::string& text);

  Engine::Ref<UIHeader> _header;
  BuildingsInView _inView;
  bool _initialized = false;
  Engine::Vector3 _coinWorldPos{};
  std::vector<Engine::Ref<Engine::GameObject>> _pooledTapEffects;
  std::vector<Engine::Ref<Engine::GameObject>> _pooledCollectEffects;
  Engine::Subscription _settingsClick;
  Engine::Subscription _rankClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
