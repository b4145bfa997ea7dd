/*
 * Checks what one second of the game's economy does: active income, room bars, tenant stays,
 * building countdowns and the catch-up after offline time. The fixture writes room and curve files
 * and opens two rooms in the save. Tests then generate the complex, most of them filling those
 * rooms with a tenant as well, and call the modifier directly instead of waiting for real time.
 * Results are read back from the room records, the getter and the saved building times.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Game/Database/FacilityEffectType.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::FacilityEffectType;

// Rooms with a long cycle (a tap never fills a bar here) and a rent curve, so a filled room
// earns; building 0's first two rooms are open and filled with tenant t1.
class EconomyTickTest : public VornTesting::ComplexFixture {
 protected:
  // The largest advance here is 40 doubled taps of 3, that is 120, so no bar comes near its end
  // and wraps.
  static constexpr float kCycle = 1000.0f;

  EconomyTickTest() {
    std::vector<std::string> rooms;
    for (int id = 0; id < kBuildings * 5; ++id) {
      rooms.push_back(R"({"id":)" + std::to_string(id) + R"(,"unlockPrice":100,"cycleDuration":)" +
                      std::to_string(kCycle) +
                      R"(,"initialIncome":10,"incomeConst":2,"initialUpgradePrice":5,"upgradePriceConst":1,"upgradeStaffPrices":[],"unlockedAtRank":0,"props":[]})");
    }
    Write("Database/Room.json", VornTesting::Rows(rooms));
    // Ten curves with one key each are shared by the income and the price side, and the same text
    // is written for each of the five room slots.
    std::vector<std::string> curves(10, R"({"keys":[{"time":0,"value":0.5}]})");
    for (int slot = 0; slot < 5; ++slot) {
      Write("Data/Building Curve/" + std::to_string(slot) + ".json",
            R"({"incomeCurve":)" + VornTesting::Rows(curves) + R"(,"upgradePriceCurve":)" + VornTesting::Rows(curves) + "}");
    }
    database_->LoadDatabase();
    auto& data = UserDataManager::data;
    for (int slot = 0; slot < 2; ++slot) {
      data.buildings[0].rooms[slot].isUnlocked = true;
      data.buildings[0].rooms[slot].hasUnlocked = true;
      data.buildings[0].rooms[slot].level = 1;
    }
  }

  // An output stream does not create missing folders, so they are made first. The temporary stream
  // closes the file before the function returns.
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = shipped_.File(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Has to run after the constructor has opened the rooms, because Generate lays out from the
  // save. A failed ASSERT here leaves only this helper, not the test that called it.
  void GenerateAndFill() {
    Generate();
    const auto* tenant = database_->tenants().Find("t1");
    ASSERT_NE(tenant, nullptr);
    for (int slot = 0; slot < 2; ++slot) {
      RoomMain* room = Room(0, slot);
      ASSERT_NE(room, nullptr);
      room->FillRoom(*tenant);
      room->GetIncome(false);
      ASSERT_TRUE(room->progressData()->isFilled);
      ASSERT_GT(room->incomePerSecond(), 0.0) << "slot " << slot << " must earn for the tick to count it";
    }
  }
};

TEST_F(EconomyTickTest, ActiveIncomeCountsOnlySecondsWithTaps) {
  GenerateAndFill();
  const double perSecond = Room(0, 0)->incomePerSecond() + Room(0, 1)->incomePerSecond();
  struct Case {
    int taps;
    double factor;
  };
  // The tap multiplier is 1 plus the screen taps of the second; without taps (and without
  // staffed per-second rooms) nothing is counted.
  for (const Case c : {Case{0, 0.0}, Case{1, 2.0}, Case{3, 4.0}, Case{0, 0.0}}) {
    SCOPED_TRACE(c.taps);
    // The counter holds the multiplier itself, so three taps are stored as 4 and the tick counts
    // four times the income per second. The last case, again without taps, shows that nothing
    // carries over.
    caster_->tapCount = 1 + c.taps;
    // A stale figure that the tick must overwrite, also when the result is 0.
    getter_->SetActiveDps(123.0);
    modifier_->UpdatePerSecond();
    EXPECT_NEAR(getter_->activeDps(), c.factor * perSecond, 1e-9 * perSecond);
    EXPECT_EQ(caster_->tapCount, 1) << "the multiplier falls back each tick";
  }
}

TEST_F(EconomyTickTest, EachTickAdvancesTheBarsAndShortensTheStay) {
  GenerateAndFill();
  auto* record = Room(0, 0)->progressData();
  record->elapsedTime = 10.0f;
  record->tenantRestDuration = 5;
  modifier_->SetBaseProgressSpeed(0.5f);
  modifier_->UpdatePerSecond();
  // The bar moves by the base speed, 10 + 0.5, while the tenant's stay loses a whole second
  // whatever the speed is.
  EXPECT_FLOAT_EQ(record->elapsedTime, 10.5f);
  EXPECT_EQ(record->tenantRestDuration, 4);
}

TEST_F(EconomyTickTest, ATapDrawsItsDoublesOncePerTapForEveryRoom) {
  GenerateAndFill();
  modifier_->facilityTotalBonuses[FacilityEffectType::DoubleTapChance] = 0.25f;
  modifier_->tapTimeReduction = 1.5f;
  const float start = Room(0, 0)->barValue();
  // Both rooms must start level, since one expected value is compared with both.
  ASSERT_FLOAT_EQ(Room(0, 1)->barValue(), start);

  constexpr std::uint32_t kSeed = 2024;
  constexpr int kTaps = 40;
  // The expected steps replay the seeded stream: two draws per tap, the first decides the double.
  Engine::Random::InitState(kSeed);
  std::vector<float> steps;
  int doubled = 0;
  for (int tap = 0; tap < kTaps; ++tap) {
    const bool isDoubleTap = Engine::Random::Value() < 0.25f;
    // Drawn only to keep in step with the two draws per tap. Without it the next tap's decision
    // would be read from the wrong number.
    Engine::Random::Value();
    steps.push_back(isDoubleTap ? 3.0f : 1.5f);
    doubled += isDoubleTap ? 1 : 0;
  }
  // The seed has to yield both single and double taps, or one of the two step sizes would go
  // untested.
  ASSERT_GT(doubled, 0);
  ASSERT_LT(doubled, kTaps);

  // Starts the same stream again, so the taps below draw the numbers already replayed above.
  Engine::Random::InitState(kSeed);
  float expected = start;
  for (int tap = 0; tap < kTaps; ++tap) {
    SCOPED_TRACE(tap);
    modifier_->FasterCycle();
    expected += steps[static_cast<std::size_t>(tap)];
    EXPECT_FLOAT_EQ(Room(0, 0)->progressData()->elapsedTime, expected);
    EXPECT_FLOAT_EQ(Room(0, 1)->progressData()->elapsedTime, expected) << "every room gets the same step";
  }
}

TEST_F(EconomyTickTest, AFinishedCountdownIsReportedEachSecondUntilTapped) {
  auto& data = UserDataManager::data;
  data.buildings[1].isReadyToUnlock = true;
  data.buildings[1].buildingTime = 2;
  data.buildProgressId = {1};
  Generate();
  StepFrame();
  VornBuildingConstruct* site = Site(1);
  ASSERT_NE(site, nullptr);

  modifier_->UpdatePerSecond();
  EXPECT_FALSE(site->contentBuildingFinishActive);
  // The countdown goes 2, 1, 0, and the marker appears on reaching 0.
  modifier_->UpdatePerSecond();
  EXPECT_TRUE(site->contentBuildingFinishActive);
  EXPECT_TRUE(site->contentBuildingFinish->activeSelf());
  EXPECT_TRUE(site->builtAnimation->IsPlaying(VornBuildingConstruct::ANIM_PRESTIGE_FINISH));
  for (std::int64_t left : {-1, -2}) {
    // Hidden again, the marker comes back at the next second: the countdown is still reported.
    site->contentBuildingFinishActive = false;
    modifier_->UpdatePerSecond();
    EXPECT_TRUE(site->contentBuildingFinishActive);
    EXPECT_EQ(data.buildings[1].buildingTime, left);
  }

  ASSERT_TRUE(site->IsRaycasted());
  EXPECT_TRUE(data.buildProgressId.empty());
  // The tap has emptied the progress list, so the next tick no longer touches this building's
  // time.
  const std::int64_t after = data.buildings[1].buildingTime;
  modifier_->UpdatePerSecond();
  EXPECT_EQ(data.buildings[1].buildingTime, after) << "a finished building counts down no more";
}

TEST_F(EconomyTickTest, OfflineTimeLongerThanTheBuildTimeReadiesTheSite) {
  auto& data = UserDataManager::data;
  data.buildings[1].isReadyToUnlock = true;
  data.buildings[1].buildingTime = 30;
  data.buildProgressId = {1};
  GenerateAndFill();
  StepFrame();
  auto* record = Room(0, 0)->progressData();
  record->elapsedTime = 0.0f;

  modifier_->OfflineIncrement(100);
  // The time is not held at 0: 30 - 100 gives -70, and anything at or below 0 counts as finished.
  EXPECT_EQ(data.buildings[1].buildingTime, -70);
  ASSERT_NE(Site(1), nullptr);
  EXPECT_TRUE(Site(1)->contentBuildingFinishActive);
  EXPECT_FLOAT_EQ(record->elapsedTime, 100.0f) << "rooms run on by the offline seconds too";
}

}  // namespace
