#pragma once
// The timed boosts of the game scene. This form keeps the multipliers the economy reads, the four
// boost slots and the rank-up confetti; starting, counting down and showing boosts come later.
#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Game/Reward/BonusEffect.h"
#include "Game/Reward/RewardEffect.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Reward {

class RewardMain : public Template::Singleton<RewardMain> {
 public:
  /// Switched off and on again to replay it.
  Engine::Ref<Engine::GameObject> confettiEffect;
  BonusEffect bonusEffect;

  /// By DuratedEffects.
  std::array<RewardEffect, 4>& currentEffects() { return _currentEffects; }
  const std::array<RewardEffect, 4>& currentEffects() const { return _currentEffects; }

  /// Hiding and then showing restarts the effect.
  void ShowConfetti(bool show);
  /// Marks a slot whose saved entry was merged into a newer one; a slot outside 0 to 3 is ignored.
  void SetEffectDelayed(int slot);

 private:
  std::array<RewardEffect, 4> _currentEffects{};
};

}  // namespace Halvex::Vadozu::Pyrel::Reward
