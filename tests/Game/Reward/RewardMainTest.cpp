/*
 * Runs the reward boosts, the confetti and the star pool of a RewardMain in a bare engine scene. A
 * boost enters through StartEffect or ContinueEffect, takes a slot and multiplies one field of
 * bonusEffect; UpdatePerSecond and ReduceRewardDuration take time off it until the slot ends and
 * its factor goes. In these tests bought income uses slot 0, won income slot 1 and bought tap
 * speed slot 2. A bought boost also has its remaining seconds in UserDataManager::data.effects
 * under its id, so tests of StartEffect with a bought boost fill that entry first.
 */
#include "Game/Reward/RewardMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/ParticleSystem.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/UserData/UserDataManager.h"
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
    // Still null while AddComponent runs, so an OnEnable during the adding is not counted and the
    // total covers only what ShowConfetti causes.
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
  // The values just outside the slots 0 to 3 are ignored: they mark no slot and do not fail.
  for (int slot : {-1, 4}) rewards.SetEffectDelayed(slot);
  for (const auto& effect : rewards.currentEffects()) EXPECT_FALSE(effect.isDelayed);
  rewards.SetEffectDelayed(2);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(rewards.currentEffects()[slot].isDelayed, slot == 2) << slot;
}

}  // namespace

namespace {

using Halvex::Vadozu::Pyrel::Database::PeriodicRewardDB;
using Halvex::Vadozu::Pyrel::Database::RewardType;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;

// Fills only the fields these tests vary and leaves the rest of the row at its defaults.
PeriodicRewardDB Boost(int id, RewardType type, double value, float duration) {
  PeriodicRewardDB reward;
  reward.id = id;
  reward.effectType = type;
  reward.value = value;
  reward.duration = duration;
  return reward;
}

class RewardBoostTest : public Testing::EngineFixture {
 protected:
  // The save data is static and outlives a test, so it is emptied here to keep one test's bought
  // seconds out of the next. The member rewards_ is built before this body runs, so the component
  // is already in the scene when the frame is stepped.
  RewardBoostTest() {
    UserDataManager::data = {};
    StepFrame();  // the slots exist from the first frame
  }
  RewardMain& rewards_ = Engine::GameObject::Create("Rewards").AddComponent<RewardMain>();
};

TEST_F(RewardBoostTest, BoostsMultiplyOncePerSlotAndEndingOneRestoresTheOther) {
  // The save holds 600 seconds while the row says 3600, so a slot duration of 600 shows that the
  // time of a bought boost comes from the save.
  UserDataManager::data.effects[10] = 600;
  rewards_.StartEffect(Boost(10, RewardType::IncomeMultiplier, 2, 3600), true);
  rewards_.StartEffect(Boost(3, RewardType::IncomeMultiplier, 2, 30), false);
  EXPECT_FLOAT_EQ(rewards_.bonusEffect.income, 4);
  EXPECT_FLOAT_EQ(rewards_.currentEffects()[0].duration, 600) << "a bought boost runs for its merged seconds";

  // Ten seconds leave 590 on the bought slot and 20 on the won one. The restart below sets the won
  // slot back to 30 instead of adding to the 20.
  rewards_.ReduceRewardDuration(10);
  rewards_.StartEffect(Boost(3, RewardType::IncomeMultiplier, 2, 30), false);
  EXPECT_FLOAT_EQ(rewards_.bonusEffect.income, 4) << "a restart does not multiply again";
  EXPECT_FLOAT_EQ(rewards_.currentEffects()[1].duration, 30);
  EXPECT_FLOAT_EQ(UserDataManager::data.effects.at(10), 590);

  // Thirty ticks use up the won slot exactly. The bought one has 560 seconds left, so income falls
  // from 4 to its factor of 2 and not to 1.
  for (int second = 0; second < 30; ++second) rewards_.UpdatePerSecond();
  EXPECT_FALSE(rewards_.currentEffects()[1].isActive);
  EXPECT_FLOAT_EQ(rewards_.bonusEffect.income, 2);
  EXPECT_TRUE(rewards_.currentEffects()[0].isActive);
}

// A running slot started again with another value: the multiplier holds the new factor alone,
// and once that slot ends, nothing of either factor is left.
struct RestartCase {
  const char* name;
  RewardType type;
  bool shopItem;
  double first;
  double second;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

// Deriving from RewardBoostTest gives each case a new RewardMain, emptied save data and slots that
// already exist.
class RewardRestartTest : public RewardBoostTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RewardRestartTest, TheNewValueReplacesTheOldFactor) {
  const RestartCase& c = GetParam();
  // Only the bought id gets a save entry, since a won boost runs for the duration in its own row.
  const int id = c.shopItem ? 10 : 3;
  if (c.shopItem) UserDataManager::data.effects[id] = 600;
  rewards_.StartEffect(Boost(id, c.type, c.first, 600), c.shopItem);
  rewards_.StartEffect(Boost(id, c.type, c.second, 600), c.shopItem);
  const bool income = c.type == RewardType::IncomeMultiplier;
  // A reference, not a copy, so the last check reads the multiplier as it is after the slot has
  // ended.
  const float& multiplier = income ? rewards_.bonusEffect.income : rewards_.bonusEffect.tapSpeed;
  EXPECT_FLOAT_EQ(multiplier, c.expected);
  // Exactly the seconds left: a slot that reaches zero ends, without having to go below it.
  rewards_.ReduceRewardDuration(600);
  EXPECT_FLOAT_EQ(multiplier, 1.0f);
}

// Unequal pairs tell replacing from stacking: three then two must give 2, where stacking would
// give 6. Both directions are covered, so keeping the larger factor would fail as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardRestartTest,
    ::testing::Values(RestartCase{"WonIncomeThreeThenTwo", RewardType::IncomeMultiplier, false, 3, 2, 2.0f},
                      RestartCase{"WonIncomeTwoThenThree", RewardType::IncomeMultiplier, false, 2, 3, 3.0f},
                      RestartCase{"WonIncomeTwiceTwo", RewardType::IncomeMultiplier, false, 2, 2, 2.0f},
                      RestartCase{"BoughtTapTwoThenThree", RewardType::TapSpeedMultiplier, true, 2, 3, 3.0f}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(RewardBoostTest, OfflineSecondsPastABoughtBoostEndItAndDropItsSaveEntry) {
  UserDataManager::data.effects[10] = 3600;
  rewards_.StartEffect(Boost(10, RewardType::TapSpeedMultiplier, 3, 3600), true);
  ASSERT_FLOAT_EQ(rewards_.bonusEffect.tapSpeed, 3);
  // Twice the time left: the excess ends the boost like an exact hit, and its entry leaves the
  // save rather than staying with zero or negative seconds.
  rewards_.ReduceRewardDuration(7200);
  EXPECT_FLOAT_EQ(rewards_.bonusEffect.tapSpeed, 1);
  EXPECT_FALSE(rewards_.currentEffects()[2].isActive);
  EXPECT_FALSE(UserDataManager::data.effects.contains(10));
}

TEST_F(RewardBoostTest, ASavedBoughtBoostResumesOnTheFirstFrame) {
  using Halvex::Vadozu::Pyrel::Database::ShopDB;
  ShopDB shop;
  shop.id = 10;
  shop.effectType = RewardType::IncomeMultiplier;
  shop.value = 2;
  rewards_.ContinueEffect(shop, 120);
  EXPECT_FLOAT_EQ(rewards_.bonusEffect.income, 2);
  EXPECT_TRUE(rewards_.currentEffects()[0].isActive);
  shop.effectType = RewardType::AmountOfGem;
  rewards_.ContinueEffect(shop, 120);
  EXPECT_FLOAT_EQ(rewards_.bonusEffect.income, 2) << "only multipliers resume";
}

TEST_F(RewardBoostTest, ASixthStarWhileFivePlayPlaysNothing) {
  Engine::ObjectTemplate::Register("Test/Star", [](Engine::GameObject& root) {
    // Stars do not start by themselves, so the playing ones checked below were started by
    // SpawnStar.
    root.AddComponent<Engine::ParticleSystem>().SetPlayOnAwake(false);
  });
  rewards_.starPrefab = "Test/Star";
  rewards_.PoolStar();
  // Each star gets its number as x. Star 0 takes the last place in the pool, which is why the back
  // of the pool is expected at x 0.
  for (int star = 0; star < RewardMain::STAR_POOL_SIZE; ++star) rewards_.SpawnStar({static_cast<float>(star), 0, 0});
  for (const auto& star : rewards_.starPools()) EXPECT_TRUE(star->isPlaying());
  EXPECT_FLOAT_EQ(rewards_.starPools().back()->transform().position().x, 0) << "the last free star plays first";
  rewards_.SpawnStar({9, 0, 0});
  EXPECT_TRUE(log_.Contains("No pooled star has available yet!"));
}

}  // namespace
