#include "Game/Reward/RewardMain.h"

#include <cstddef>

namespace Halvex::Vadozu::Pyrel::Reward {

void RewardMain::ShowConfetti(bool show) {
  if (Engine::GameObject* confetti = confettiEffect.Get()) confetti->SetActive(show);
}

void RewardMain::SetEffectDelayed(int slot) {
  if (slot < 0 || slot >= static_cast<int>(_currentEffects.size())) return;
  _currentEffects[static_cast<std::size_t>(slot)].isDelayed = true;
}

}  // namespace Halvex::Vadozu::Pyrel::Reward
