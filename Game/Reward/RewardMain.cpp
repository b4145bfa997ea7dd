/*
 * A boost multiplies its factor into bonusEffect when it starts and divides it out when it stops,
 * so several can overlap without a recount. Slots 0 and 1 are income, 2 and 3 tap speed; even
 * slots are bought, odd ones won. Start resumes the saved bought boosts, StartEffect fills a slot,
 * and ReduceRewardDuration counts down and hands expired slots to StopEffect. Only bought slots
 * write their remaining seconds to the user data. Both slots of a kind share one header indicator,
 * so starting or stopping one also looks at its partner.
 */
#include "Game/Reward/RewardMain.h"

#include <cstddef>
#include <vector>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UI/Effect/UIEffectReward.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/GemSourceType.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Reward {

namespace {

using Database::RewardType;
using UserData::UserDataManager;

Framework::Audio::AudioManager& Audio() { return Framework::Core::QVR::Audio(); }

// Slots 0 and 1 map to header entry 0, slots 2 and 3 to entry 1. Null while the UI or that entry
// is absent, so callers test the result.
UI::Effect::UIEffectReward* Indicator(int slot) {
  const UI::UIMain* display = Shell::PQ::UI::Main();
  const UI::UIHeader* header = display != nullptr ? display->Header() : nullptr;
  const std::size_t kind = slot < 2 ? 0 : 1;
  if (header == nullptr || kind >= header->rewardEffects.size()) return nullptr;
  return header->rewardEffects[kind].Get();
}

}  // namespace

void RewardMain::SetIndicatorSprite(int slot, bool bothSlots) {
  const UI::UIMain* display = Shell::PQ::UI::Main();
  UI::Effect::UIEffectReward* indicator = Indicator(slot);
  if (display == nullptr || indicator == nullptr || !indicator->frame) return;
  // The sprites are ordered income alone, income with both slots, tap alone, tap with both: a tap
  // slot whose partner also runs gives 2 + 1 = 3.
  const std::size_t index = (IsIncomeSlot(slot) ? 0 : 2) + (bothSlots ? 1 : 0);
  if (index >= display->multiplierSprites.size()) return;
  indicator->frame->SetSprite(display->multiplierSprites[index]);
  indicator->frame->SetNativeSize();
}

void RewardMain::SetIndicatorText(int slot, float seconds) {
  UI::Effect::UIEffectReward* indicator = Indicator(slot);
  if (indicator != nullptr && indicator->value) indicator->value->SetText(Shell::Formatter::SecondToLongTime(seconds));
}

void RewardMain::PlayIndicator(int slot, const char* clip) {
  UI::Effect::UIEffectReward* indicator = Indicator(slot);
  if (indicator != nullptr && indicator->anim) indicator->anim->Play(clip);
}

void RewardMain::PopIndicator(int slot) {
  UI::Effect::UIEffectReward* indicator = Indicator(slot);
  if (indicator == nullptr) return;
  // Zeroed before activation, so the indicator does not appear at its old size ahead of the clip.
  indicator->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  indicator->gameObject().SetActive(true);
  PlayIndicator(slot, "pop_show");
}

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
      // A saved id without a shop row is skipped and its entry stays in the save.
      if (const Database::ShopDB* shop = database->shops().Find(id)) ContinueEffect(*shop, seconds);
    }
  }
  PoolStar();
}

// Money and gems are paid out at once, while a multiplier also picks a slot. Everything after the
// switch concerns that slot: decoration and music, then the slot's fields, then the shared
// indicator.
void RewardMain::StartEffect(const Database::PeriodicRewardDB& reward, bool shopItem) {
  int slot = -1;
  switch (reward.effectType) {
    case RewardType::AmountOfMoney: {
      const Vorn::VornValueGetter* value = Shell::PQ::Vorn::Value();
      if (reward.fixedAmount) {
        UserDataManager::AddMoney(*reward.fixedAmount);
      } else if (value != nullptr) {
        UserDataManager::AddMoney(value->GetUnlockedRoomIncomes(true, static_cast<float>(reward.value)));
      }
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
      // ApplyFactor reads the slot's old value and active flag, so it has to run before the fields
      // are overwritten further down.
      ApplyFactor(bonusEffect.income, _currentEffects[static_cast<std::size_t>(slot)], static_cast<float>(reward.value));
      break;
    case RewardType::TapSpeedMultiplier:
      slot = shopItem ? 2 : 3;
      ApplyFactor(bonusEffect.tapSpeed, _currentEffects[static_cast<std::size_t>(slot)], static_cast<float>(reward.value));
      break;
    default:
      break;
  }
  // Money and gems leave the slot at -1 and end here.
  if (reward.duration == 0 || slot < 0) return;

  // A bought boost started while the fever decoration is up also takes this branch, so the fever
  // look stays on top. StopEffect brings the bought-boost decoration back when the fever ends.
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
  // Lets the countdown save, display and stop this slot again after SetEffectDelayed paused that.
  effect.isDelayed = false;
  effect.value = static_cast<float>(reward.value);

  const RewardEffect& pair = _currentEffects[static_cast<std::size_t>(PairOf(slot))];
  if (pair.isActive) {
    SetIndicatorSprite(slot, true);
    PlayIndicator(slot, "pop_scale");
    // With both slots running the indicator counts the won boost down.
    SetIndicatorText(slot, IsShopSlot(slot) ? pair.duration : effect.duration - 1);
  } else {
    SetIndicatorSprite(slot, false);
    PopIndicator(slot);
    SetIndicatorText(slot, effect.duration - 1);
  }
}

void RewardMain::ApplyFactor(float& multiplier, const RewardEffect& slot, float value) {
  if (!slot.isActive) {
    multiplier *= value;
    return;
  }
  // A running slot restarted with the same value keeps its factor once; with another value the
  // old factor goes first, so the multiplier holds the new one alone.
  if (slot.value == value) return;
  // Dividing removes only this slot's share. With the partner slot at 2 and this one going from 2
  // to 3, the multiplier runs 4, 2, 6.
  if (slot.value != 0.0f) multiplier /= slot.value;
  multiplier *= value;
}

// Fills only the bought slots, 0 or 2; other effect types are ignored. The factor is multiplied in
// without a look at the slot's old value, so the slot must be idle on entry.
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
  // The saved boost is the only one running yet, so its indicator takes the kind's own frame.
  SetIndicatorSprite(slot, false);
  PopIndicator(slot);
  Show(shopEffect.Get(), true);
}

void RewardMain::UpdatePerSecond() { ReduceRewardDuration(1); }

void RewardMain::ReduceRewardDuration(std::int64_t seconds) {
  // A bought slot comes before its won partner. When the won boost ends in this pass, StopEffect
  // therefore shows a bought time that has already lost these seconds.
  for (int slot = 0; slot < static_cast<int>(_currentEffects.size()); ++slot) {
    RewardEffect& effect = _currentEffects[static_cast<std::size_t>(slot)];
    if (!effect.isActive) continue;
    effect.duration -= static_cast<float>(seconds);
    // A delayed slot still loses time, but writing its seconds would overwrite the merged entry,
    // and stopping it would erase that entry.
    if (effect.isDelayed) continue;
    // A long step can store a negative rest, such as 3 - 10 = -7, but StopEffect erases that entry
    // right after.
    if (IsShopSlot(slot)) UserDataManager::data.effects[effect.id] = effect.duration;
    if (effect.duration <= 0) {
      StopEffect(slot);
    } else if (!IsShopSlot(slot) || !_currentEffects[static_cast<std::size_t>(PairOf(slot))].isActive) {
      // While a won boost runs over a bought one, the indicator counts the won one.
      SetIndicatorText(slot, effect.duration);
    }
  }
}

// Expects a running slot, because the active flag is not tested and a second call would divide the
// factor out again. The undo comes first, since the decoration checks below read the multipliers
// that remain.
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
    // The decoration serves both kinds and stays while the other kind's multiplier differs from 1.
    // If slots 0 and 2 expire in one pass with no won boost, slot 0 leaves it on and slot 2,
    // finding income back at 1, hides it.
    if (Shown(shopEffect.Get()) && other == 1.0f) Show(shopEffect.Get(), false);
    UserDataManager::data.effects.erase(effect.id);
  } else {
    const int otherFlying = slot == 1 ? 3 : 1;
    // The fever look and music are shared by slots 1 and 3, so they end only when the other won
    // slot is idle too.
    if (Shown(periodicEffect.Get()) && !_currentEffects[static_cast<std::size_t>(otherFlying)].isActive) {
      // The ended boost is already divided out, so a multiplier above 1 here means another factor
      // still applies.
      if (bonusEffect.income > 1.0f || bonusEffect.tapSpeed > 1.0f) Show(shopEffect.Get(), true);
      Audio().StopBGM("fever", 0.25f);
      Audio().PlayBGM("ambient", 0.25f);
      Show(additionalPeriodicEffect.Get(), false);
      Show(periodicEffect.Get(), false);
    }
  }
  // A surviving partner takes over the shared indicator with the single frame and its own time;
  // otherwise the indicator pops out.
  const RewardEffect& pair = _currentEffects[static_cast<std::size_t>(PairOf(slot))];
  if (pair.isActive) {
    SetIndicatorSprite(slot, false);
    SetIndicatorText(slot, pair.duration);
    PlayIndicator(slot, "pop_scale");
  } else {
    PlayIndicator(slot, "pop_hide");
  }
  effect.isActive = false;
}

// Without a template path the pool stays empty, and SpawnStar then only logs its warning. Stars
// hang under this object when no parent is set.
void RewardMain::PoolStar() {
  if (starPrefab.empty()) return;
  Engine::Transform* parent = starParent ? &starParent->transform() : &transform();
  for (auto& star : _starPools) {
    Engine::GameObject* object = Shell::PrefabFactory::GetClone(starPrefab, parent);
    star = object != nullptr ? object->GetComponent<Engine::ParticleSystem>() : nullptr;
  }
}

void RewardMain::SpawnStar(Engine::Vector3 position) {
  // Stars are never handed back: one counts as free again as soon as it stops playing.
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

// Meant to be followed by StartEffect on the same slot, which clears the mark. Until then the slot
// keeps its factor and cannot expire, even below zero seconds.
void RewardMain::SetEffectDelayed(int slot) {
  if (slot < 0 || slot >= static_cast<int>(_currentEffects.size())) return;
  _currentEffects[static_cast<std::size_t>(slot)].isDelayed = true;
}

}  // namespace Halvex::Vadozu::Pyrel::Reward
