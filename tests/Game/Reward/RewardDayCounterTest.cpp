// The daily counts of flying rewards on the game scene follow the trusted clock's day in the
// device's time zone: a saved count from an earlier local day is reset when the clock answers,
// one from the same local day (though another day in UTC) is kept, and a game left open over
// local midnight resets them once.
#include "Game/Reward/RewardDayCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "tests/Game/UI/Popop/Dialog/DialogSceneFixture.h"

namespace {

using namespace DialogTesting;

// The stepped clock starts at 2026-01-01 00:00 UTC, 07:00 in a zone seven hours east.
constexpr const char* kZone = "WIB-7";
constexpr std::int64_t kHour = 3600 * 1000;

class RewardDayCounterTest : public DialogSceneFixture {
 protected:
  RewardDayCounterTest() {
    if (const char* zone = std::getenv("TZ")) previousZone_ = zone;
    setenv("TZ", kZone, 1);
    tzset();
  }
  ~RewardDayCounterTest() override {
    if (previousZone_) {
      setenv("TZ", previousZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  static void SetCounts(int free, int ads) {
    UserDataManager::data.rewardFreeDayCount = free;
    UserDataManager::data.rewardAdsDayCount = ads;
  }
  static std::string Counts() {
    return std::to_string(UserDataManager::data.rewardFreeDayCount) + "/" +
           std::to_string(UserDataManager::data.rewardAdsDayCount);
  }
  static std::int64_t Now() { return Halvex::Framework::Core::QVR::Time().Now(); }

  std::optional<std::string> previousZone_;
};

TEST_F(RewardDayCounterTest, TheLocalDayDecidesNotTheUtcDay) {
  using P::Reward::RewardDayCounter;
  // 2025-12-31 20:00 UTC is already 2026-01-01 03:00 in the zone.
  EXPECT_EQ(RewardDayCounter::LocalDay(1767225600000 - 4 * kHour), 20260101);
  EXPECT_EQ(RewardDayCounter::LocalDay(1767225600000 - 8 * kHour), 20251231);
  // The next local midnight after 07:00 on the first is 17:00 UTC.
  EXPECT_EQ(RewardDayCounter::NextLocalMidnight(1767225600000), 1767225600000 + 17 * kHour);
}

TEST_F(RewardDayCounterTest, AGameOpenOverLocalMidnightResetsTheCountsOnce) {
  Start(2);
  const std::int64_t start = Now();
  // Taken this local morning: kept.
  UserDataManager::data.rewardCountDay = start - 4 * kHour;
  SetCounts(5, 2);
  player_.Wait(1.0);
  ASSERT_EQ(Counts(), "5/2") << "same local day, though the day before in UTC";

  // Ten seconds before local midnight nothing changes; after it, the counts start again.
  clock_.ShiftUtc(17 * kHour - (Now() - start) - 10'000);
  player_.Wait(5.0);
  EXPECT_EQ(Counts(), "5/2");
  player_.Wait(10.0);
  EXPECT_EQ(Counts(), "0/0");
  EXPECT_GE(UserDataManager::data.rewardCountDay, 1767225600000 + 17 * kHour);

  // Rewards taken later that day stay counted.
  SetCounts(1, 1);
  player_.Wait(5.0);
  EXPECT_EQ(Counts(), "1/1");
}

TEST_F(RewardDayCounterTest, CountsOfAnEarlierLocalDayAreResetAtTheFirstCheck) {
  Start(2);
  // Saved on the last evening of 2025 in the zone (13:00 UTC).
  UserDataManager::data.rewardCountDay = 1767225600000 - 11 * kHour;
  SetCounts(5, 5);
  auto* counter = Engine::FindObjectOfType<P::Reward::RewardDayCounter>();
  ASSERT_NE(counter, nullptr);
  counter->Check(Now());
  EXPECT_EQ(Counts(), "0/0");
  EXPECT_EQ(UserDataManager::data.rewardCountDay, Now());
}

}  // namespace
