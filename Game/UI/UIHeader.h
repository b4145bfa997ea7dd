#pragma once
// The header widgets of the heads-up display; the scene fills the references.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Effect/UIEffectReward.h"
#include "Game/UI/UIGridRankProgress.h"
#include "Game/UI/UIMissionProgressCollections.h"

namespace Halvex::Vadozu::Pyrel::UI {

class UIHeader : public Engine::Behaviour {
 public:
  /// Money counter; its text is also what the buy buttons compare prices with.
  Engine::Ref<Engine::Text> money;
  Engine::Ref<Engine::Text> moneyPerSecond;
  /// Bump of the money counter when a coin arrives (its default clip).
  Engine::Ref<Engine::Animation> moneyAnim;
  /// Where flying coins go.
  Engine::Ref<Engine::RectTransform> moneyRect;
  /// Opens "Settings".
  Engine::Ref<Engine::Button> settings;
  /// Boost indicators: 0 the income kind, 1 the tap kind.
  std::vector<Engine::Ref<Effect::UIEffectReward>> rewardEffects;
  Engine::Ref<Engine::RectTransform> rankParent;
  /// Plays "rank_glow" or "rank_idle".
  Engine::Ref<Engine::Animation> rankAnim;
  /// Opens "Mission".
  Engine::Ref<Engine::Button> rankButton;
  /// Rank number.
  Engine::Ref<Engine::Text> rankInfo;
  /// Rank badge sprite by key.
  Engine::Ref<Framework::Asset::AssetChanger> rankChanger;
  /// Decorations shown while the rank-up is ready.
  Engine::Ref<Engine::GameObject> rankNotification;
  Engine::Ref<Engine::GameObject> rankBacklight;
  Engine::Ref<Engine::GameObject> rankGlow;
  /// Segmented bar of the missions claimed toward the rank-up.
  Engine::Ref<UIGridRankProgress> rankProgress;
  /// Row of buttons, one per active mission.
  Engine::Ref<UIMissionProgressCollections> missionProgress;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
