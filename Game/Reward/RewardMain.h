#pragma once
// The timed boosts of the game scene: the multipliers the economy reads, four boost slots (a
// bought and a won boost of each kind), their once-per-second countdown, the save entries of
// bought boosts, the fever decoration and music, the rank-up confetti and a pool of stars.
#include <array>
#include <cstdint>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/Reward/BonusEffect.h"
#include "Game/Reward/DuratedEffects.h"
#include "Game/Reward/RewardEffect.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Reward {

class RewardMain : public Template::Singleton<RewardMain> {
 public:
  static constexpr int STAR_POOL_SIZE = 5;

  /// The fever decoration, its second part, and the bought-boost decoration.
  Engine::Ref<Engine::GameObject> periodicEffect;
  Engine::Ref<Engine::GameObject> additionalPeriodicEffect;
  Engine::Ref<Engine::GameObject> shopEffect;
  /// Switched off and on again to replay it.
  Engine::Ref<Engine::GameObject> confettiEffect;
  /// Parent and template path of the pooled stars.
  Engine::Ref<Engine::GameObject> starParent;
  std::string starPrefab;
  BonusEffect bonusEffect;

  /// By DuratedEffects.
  std::array<RewardEffect, 4>& currentEffects() { return _currentEffects; }
  const std::array<RewardEffect, 4>& currentEffects() const { return _currentEffects; }
  const std::array<Engine::Ref<Engine::ParticleSystem>, STAR_POOL_SIZE>& starPools() const { return _starPools; }

  /// Applies a reward: money, gems, or a multiplier for its duration (`shopItem`: a bought one).
  void StartEffect(const Database::PeriodicRewardDB& reward, bool shopItem);
  /// Resumes a saved bought boost with `restDuration` seconds left.
  void ContinueEffect(const Database::ShopDB& shop, float restDuration);
  /// One second of every running boost.
  void UpdatePerSecond();
  /// Counts every running boost down by `seconds` (also the offline seconds).
  void ReduceRewardDuration(std::int64_t seconds);
  /// Ends slot `slot` and undoes its multiplier.
  void StopEffect(int slot);
  /// Plays a free pooled star at `position`; none when all play.
  void SpawnStar(Engine::Vector3 position);
  void PoolStar();

  /// Hiding and then showing restarts the effect.
  void ShowConfetti(bool show);
  /// Marks a slot whose saved entry was merged into a newer one; a slot outside 0 to 3 is ignored.
  void SetEffectDelayed(int slot);

 protected:
  void Start() override;

 private:
  /// Multiplies in the factor of a slot being started or restarted.
  static void ApplyFactor(float& multiplier, const RewardEffect& slot, float value);
  static bool IsIncomeSlot(int slot) { return slot < 2; }
  static bool IsShopSlot(int slot) { return slot % 2 == 0; }
  /// The other slot of the same kind.
  static int PairOf(int slot) { return slot ^ 1; }
  // The header's boost indicator of a slot's kind (0 income, 1 tap); each does nothing while
  // the scene has no such indicator.
  static void SetIndicatorSprite(int slot, bool bothSlots);
  static void SetIndicatorText(int slot, float seconds);
  static void PlayIndicator(int slot, const char* clip);
  /// Shown, at scale 0, popping in.
  static void PopIndicator(int slot);
  static void Show(Engine::GameObject* object, bool shown);
  static bool Shown(const Engine::GameObject* object);

  std::array<RewardEffect, 4> _currentEffects{};
  std::array<Engine::Ref<Engine::ParticleSystem>, STAR_POOL_SIZE> _starPools{};
};

}  // namespace Halvex::Vadozu::Pyrel::Reward
