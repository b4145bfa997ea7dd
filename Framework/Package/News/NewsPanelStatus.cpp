/*
 * Answers whether news is hidden for today by comparing the local calendar days of now and of the
 * last show, and saves the record after each change.
 */
#include "Framework/Package/News/NewsPanelStatus.h"

#include <ctime>

#include "Framework/Package/Core/GeneralUtility.h"

namespace Halvex::Framework::News {

namespace {

constexpr std::int64_t kDayMilliseconds = 86'400'000;

// Rounds down where plain division rounds towards zero: -1 over 1000 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::int64_t NewsPanelStatus::LocalDay(std::int64_t time) {
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(time, 1000));
  std::tm local{};
  std::int64_t offset = 0;
  // At UTC+7 a time of 61,200,000 gets 25,200,000 added and lands on day 1. If the conversion
  // fails the offset stays 0 and days are UTC.
  if (localtime_r(&seconds, &local) != nullptr) offset = static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
  return FloorDiv(time + offset, kDayMilliseconds);
}

void NewsPanelStatus::SetLastShown() {
  LastNewsShown = Core::GeneralUtility::GetCurrentDeviceTime();
  Save();
}

void NewsPanelStatus::SetNeverShowToday(bool value) {
  IsNeverShowToday = value;
  Save();
}

void NewsPanelStatus::RefreshStatus() {
  if (LocalDay(Core::GeneralUtility::GetCurrentDeviceTime()) == LocalDay(LastNewsShown)) return;
  IsNeverShowToday = false;
  Save();
}

bool NewsPanelStatus::IsHideToday() const {
  return IsNeverShowToday && LocalDay(Core::GeneralUtility::GetCurrentDeviceTime()) == LocalDay(LastNewsShown);
}

}  // namespace Halvex::Framework::News
