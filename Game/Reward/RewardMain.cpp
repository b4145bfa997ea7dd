#include "Game/Reward/RewardMain.h"

#include <cstddef>
#include <vector>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UserData/GemSourceType.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Reward {

namespace {

using Database::RewardType;
using UserData::UserDataManager;

Framework::Audio::AudioManager& Audio() { return Framework::Core::QVR::Audio(); }

}  // namespace

void RewardMain::Show(Engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

bool RewardMain::Shown(const Engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

void RewardMain::Start() {
  _currentEffects = {};
  if (const Database::DatabaseMain* database = Shell::PQ::Database()) {
    // Copied first: resuming writes the entries again.
    const auto saved = UserDataManager::data.effects;
    for (const auto& [id, seconds] : saved) {
      if (const Database::ShopDB* shop = database->shops().Find(id)) ContinueEffect(*shop, seconds);
    }
  }
  PoolStar();
}

void RewardMain::StartEffect(const Database::PeriodicRewardDB& reward, bool shopItem) {
  int slot = -1;
  switch (reward.effectType) {
    case RewardType::AmountOfMoney: {
      const Vorn::VornValueGetter* value = Shell::PQ::Vorn::Value();
      if (value != nullptr) UserDataManager::AddMoney(value->GetUnlockedRoomIncomes(true, static_cast<float>(reward.value)));
      UserDataManager::Save(false);
      Audio().PlaySFX("collect_money", false);
      break;
    }
    case RewardType::AmountOfGem:
      UserDataManager::AddGem(reward.value, reward.rewardType == 1 ? UserData::GemSourceType::FlyingAds
                                                                   : UserData::GemSourceType::FlyingFree);
      Audio().PlaySFX("gem", false);
      break;
    case RewardType::IncomeMultiplier:
      slot = shopItem ? 0 : 1;
      // Restarting a running slot keeps its multiplier once.
      if (!_currentEffects[static_cast<std::size_t>(slot)].isActive) bonusEffect.income *= static_cast<float>(reward.value);
      break;
    case RewardType::TapSpeedMultiplier:
      slot = shopItem ? 2 : 3;
      if (!_currentEffects[static_cast<std::size_t>(slot)].isActive) bonusEffect.tapSpeed *= static_cast<float>(reward.value);
      break;
    default:
      break;
  }
  if (reward.duration == 0 || slot < 0) return;

  if (!shopItem || Shown(periodicEffect.Get())) {
    Show(shopEffect.Get(), false);
    Audio().StopBGM("ambient", 0.5f);
    Audio().PlayBGM("fever", 0.5f);
    Show(periodicEffect.Get(), true);
    Show(additionalPeriodicEffect.Get(), true);
  } else {
    Show(shopEffect.Get(), true);
  }
  RewardEffect& effect = _currentEffects[static_cast<std::size_t>(slot)];
  effect.id = reward.id;
  float duration = reward.duration;
  if (shopItem) {
    // A bought boost was merged into the save first; that entry holds its seconds.
    const auto found = UserDataManager::data.effects.find(reward.id);
    if (found != UserDataManager::data.effects.end()) duration = found->second;
  }
  effect.duration = duration;
  effect.isActive = true;
  effect.isDelayed = false;
  effect.value = static_cast<float>(reward.value);
}

void RewardMain::ContinueEffect(const Database::ShopDB& shop, float restDuration) {
  int slot = -1;
  if (shop.effectType == RewardType::IncomeMultiplier) {
    slot = 0;
    bonusEffect.income *= static_cast<float>(shop.value);
  } else if (shop.effectType == RewardType::TapSpeedMultiplier) {
    slot = 2;
    bonusEffect.tapSpeed *= static_cast<float>(shop.value);
  } else {
    return;
  }
  RewardEffect& effect = _currentEffects[static_cast<std::size_t>(slot)];
  effect.id = shop.id;
  effect.duration = restDuration;
  effect.value = static_cast<float>(shop.value);
  effect.isActive = true;
  Show(shopEffect.Get(), true);
}

void RewardMain::UpdatePerSecond() { ReduceRewardDuration(1); }

void RewardMain::ReduceRewardDuration(std::int64_t seconds) {
  for (int slot = 0; slot < static_cast<int>(_currentEffects.size()); ++slot) {
    RewardEffect& effect = _currentEffects[static_cast<std::size_t>(slot)];
    if (!effect.isActive) continue;
    effect.duration -= static_cast<float>(seconds);
    if (effect.isDelayed) continue;
    if (IsShopSlot(slot)) UserDataManager::data.effects[effect.id] = effect.duration;
    if (effect.duration <= 0) StopEffect(slot);
  }
}

void RewardMain::StopEffect(int slot) {
  if (slot < 0 || slot >= static_cast<int>(_currentEffects.size())) return;
  RewardEffect& effect = _currentEffects[static_cast<std::size_t>(slot)];
  // A zero multiplier would turn the undo into a division by zero.
  if (effect.value != 0.0f) {
    if (IsIncomeSlot(slot)) {
      bonusEffect.income /= effect.value;
    } else {
      bonusEffect.tapSpeed /= effect.value;
    }
  }
  if (IsShopSlot(slot)) {
    const float other = IsIncomeSlot(slot) ? bonusEffect.tapSpeed : bonusEffect.income;
    if (Shown(shopEffect.Get()) && other == 1.0f) Show(shopEffect.Get(), false);
    UserDataManager::data.effects.erase(effect.id);
  } else {
    const int otherFlying = slot == 1 ? 3 : 1;
    if (Shown(periodicEffect.Get()) && !_currentEffects[static_cast<std::size_t>(otherFlying)].isActive) {
      if (bonusEffect.income > 1.0f || bonusEffect.tapSpeed > 1.0f) Show(shopEffect.Get(), true);
      Audio().StopBGM("fever", 0.25f);
      Audio().PlayBGM("ambient", 0.25f);
      Show(additionalPeriodicEffect.Get(), false);
      Show(periodicEffect.Get(), false);
    }
  }
  effect.isActive = false;
}

void RewardMain::PoolStar() {
  if (starPrefab.empty()) return;
  Engine::Transform* parent = starParent ? &starParent->transform() : &transform();
  for (auto& star : _starPools) {
    Engine::GameObject* object = Shell::PrefabFactory::GetClone(starPrefab, parent);
    star = object != nullptr ? object->GetComponent<Engine::ParticleSystem>() : nullptr;
  }
}

void RewardMain::SpawnStar(Engine::Vector3 position) {
  for (auto it = _starPools.rbegin(); it != _starPools.rend(); ++it) {
    Engine::ParticleSystem* star = it->Get();
    if (star == nullptr || star->isPlaying()) continue;
    star->transform().SetPosition(position);
    star->Play();
    return;
  }
  Shell::PyrelDebug::LogWarning("No pooled star has available yet!");
}

void RewardMain::ShowConfetti(bool show) {
  if (Engine::GameObject* confetti = confettiEffect.Get()) confetti->SetActive(show);
}

void RewardMain::SetEffectDelayed(int slot) {
  if (slot < 0 || slot >= static_cast<int>(_currentEffects.size())) return;
  _currentEffects[static_cast<std::size_t>(slot)].isDelayed = true;
}

}  // namespace Halvex::Vadozu::Pyrel::Reward
