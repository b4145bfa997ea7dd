#pragma once
// The heads-up display of the game scene. This form keeps the rank wording of the header, the
// sprite and clip tables the rooms share, and the pooled screen effects.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/Sprite.h"
#include "Game/Template/Singleton.h"
#include "Game/Camera/CameraSideNotification.h"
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

  /// Parent of every pooled effect; the display's own object when unset.
  Engine::Ref<Engine::GameObject> effectParent;
  /// Template paths of the flying coin and of the tap splash.
  std::string collectEffectPrefab;
  std::string tapEffectPrefab;
  /// Room action-button icons and their looping clips by action index (0 invite, 1 leftover).
  std::vector<std::shared_ptr<const Engine::Sprite>> roomIconSprites;
  std::vector<std::shared_ptr<const Engine::AnimationClip>> roomAnimationClips;
  /// Cost button looks: 0 disabled, 1 enabled, 2 enabled action button.
  std::vector<std::shared_ptr<const Engine::Sprite>> costButtonSprites;

  /// The side arrows toward pages with something to do.
  Engine::Ref<Camera::CameraSideNotification> CameraSideNotif;

  UIHeader* Header() const { return _header.Get(); }
  void SetHeader(UIHeader* header) { _header = header; }

  /// Once per scene: clones the header when the scene has none.
  void Init() override;
  /// Header rank number = the saved rank level; badge key = min(level, 49).
  void UpdateRankWording();

  /// Once per frame from the time driver: every room's frame step and the page notification of
  /// each building with something to do.
  void UpdatePerFrame();

  /// Shows one pooled effect of `type` at a world position, drawn on top of the others.
  void SpawnEffect(Engine::Vector3 position, ScreenEffect type);
  const std::vector<Engine::Ref<Engine::GameObject>>& pooledEffects(ScreenEffect type) const {
    return type == ScreenEffect::Collect ? _pooledCollectEffects : _pooledTapEffects;
  }

 private:
  Engine::Ref<UIHeader> _header;
  bool _initialized = false;
  std::vector<Engine::Ref<Engine::GameObject>> _pooledTapEffects;
  std::vector<Engine::Ref<Engine::GameObject>> _pooledCollectEffects;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
