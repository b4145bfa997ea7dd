/*
 * Update polls the clock every frame, but Check compares calendar days only once the cached next
 * midnight has passed. The stamp of the last reset is kept in the user data, so a restart on the
 * same local day leaves the counts alone.
 */
#include "Game/Reward/RewardDayCounter.h"

#include <ctime>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Reward {

namespace {

using UserData::UserDataManager;

std::tm Local(std::int64_t milliseconds) {
  const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

int RewardDayCounter::LocalDay(std::int64_t milliseconds) {
  const std::tm local = Local(milliseconds);
  // The tm fields count years from 1900 and months from 0, so 5 March 2024 arrives as 124, 2, 5
  // and gives 20240305.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

std::int64_t RewardDayCounter::NextLocalMidnight(std::int64_t milliseconds) {
  std::tm next = Local(milliseconds);
  // Day 32 is fine here, since mktime carries it into the next month or year.
  next.tm_mday += 1;
  next.tm_hour = 0;
  next.tm_min = 0;
  next.tm_sec = 0;
  // Makes mktime work out daylight saving for that midnight, which can differ from now.
  next.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&next)) * 1000;
}

void RewardDayCounter::Update() {
  const auto& time = Framework::Core::QVR::Time();
  // The counts follow the trusted clock only; until it answers nothing is reset.
  if (!time.IsTimeOnSync()) return;
  const std::int64_t now = time.Now();
  if (now <= 0 || now < _nextCheck) return;
  Check(now);
}

void RewardDayCounter::Check(std::int64_t now) {
  std::int64_t& day = UserDataManager::data.rewardCountDay;
  if (day <= 0 || LocalDay(day) != LocalDay(now)) {
    UserDataManager::data.rewardFreeDayCount = 0;
    UserDataManager::data.rewardAdsDayCount = 0;
    day = now;
  }
  _nextCheck = NextLocalMidnight(now);
}

}  // namespace Halvex::Vadozu::Pyrel::Reward
