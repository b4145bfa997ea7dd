#include "Game/Reward/RewardMain.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Reward::RewardMain;

using RewardMainTest = Testing::EngineFixture;

TEST_F(RewardMainTest, HidingAndShowingTheConfettiRestartsIt) {
  RewardMain& rewards = Engine::GameObject::Create("Rewards").AddComponent<RewardMain>();
  rewards.ShowConfetti(true);  // no confetti object in the scene: nothing to do
  Engine::GameObject& confetti = Engine::GameObject::Create("Confetti");
  rewards.confettiEffect = &confetti;
  int enabled = 0;
  struct Counter : Engine::Behaviour {
    int* count = nullptr;
    void OnEnable() override {
      if (count != nullptr) ++*count;
    }
  };
  confetti.AddComponent<Counter>().count = &enabled;
  rewards.ShowConfetti(false);
  EXPECT_FALSE(confetti.activeSelf());
  rewards.ShowConfetti(true);
  EXPECT_TRUE(confetti.activeSelf());
  EXPECT_EQ(enabled, 1) << "showing again enables the effect anew";
}

TEST_F(RewardMainTest, OnlyTheNamedSlotIsMarkedDelayed) {
  RewardMain& rewards = Engine::GameObject::Create("Rewards").AddComponent<RewardMain>();
  EXPECT_EQ(rewards.bonusEffect.income, 1.0f);
  EXPECT_EQ(rewards.bonusEffect.tapSpeed, 1.0f);
  for (int slot : {-1, 4}) rewards.SetEffectDelayed(slot);
  for (const auto& effect : rewards.currentEffects()) EXPECT_FALSE(effect.isDelayed);
  rewards.SetEffectDelayed(2);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(rewards.currentEffects()[slot].isDelayed, slot == 2) << slot;
}

}  // namespace
