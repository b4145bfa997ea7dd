/*
 * Covers the general helpers: device time, day comparison, date parsing, time stamps, rounding,
 * text hashes, screen orientation, files and enum names. Times are in milliseconds since 1970 UTC.
 * Most helpers are checked with tables that put values on both sides of a limit. Where a test
 * needs outside state, such as the clock, the time zone or the screen size, it sets that state
 * itself before calling the helper.
 */
#include "Framework/Package/Core/GeneralUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Screen.h"
#include "Framework/Package/Core/PackageType.h"
#include "support/TempFolder.h"

namespace Halvex::Framework::Core {
namespace {

constexpr std::int64_t kDay = 86400000;

TEST(GeneralUtilityTest, DeviceTimeComesFromTheDeviceClock) {
  Engine::SteppedClock clock(1767225600123);
  Engine::DeviceClock::SetSource(&clock);
  EXPECT_EQ(GeneralUtility::GetCurrentDeviceTime(), 1767225600123);
  // One second back must show at once, which proves that the time is read from the clock on each
  // call and not remembered.
  clock.ShiftUtc(-1000);
  EXPECT_EQ(GeneralUtility::GetCurrentDeviceTime(), 1767225599123);
  // The clock is a local variable, so the source must not go on pointing at it.
  Engine::DeviceClock::SetSource(nullptr);
}

// Two times match when they fall in the same whole multiple of 86400000. 86399999 is still in day
// 0 and 86400000 starts day 1, so one millisecond apart can mean different days. Each pair is also
// tried in reverse, since the order must not matter.
TEST(GeneralUtilityTest, IsSameDayComparesUtcDayNumbers) {
  struct Case {
    std::int64_t a, b;
    bool same;
  };
  const std::vector<Case> cases = {
      {86399999, 0, true},
      {86400000, 86399999, false},
      {kDay * 20000, kDay * 20000 + kDay - 1, true},
      {kDay * 20000 - 1, kDay * 20000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    EXPECT_EQ(GeneralUtility::IsSameDay(c.a, c.b), c.same);
    EXPECT_EQ(GeneralUtility::IsSameDay(c.b, c.a), c.same);
  }
}

// Text that fits no format gives the default DateTime instead of an exception, so callers have to
// compare against it. Two-digit years split at 50: "49" becomes 2049 and "50" becomes 1950.
TEST(GeneralUtilityTest, ParsesDatesDayFirstAgainstTheFormatsInOrder) {
  struct Case {
    std::string text;
    DateTime expected;
  };
  const DateTime none{};
  const std::vector<Case> cases = {
      {"31/12/2020", {2020, 12, 31}},
      {"31/12/2020 23:59:58", {2020, 12, 31, 23, 59, 58}},
      {"01/02/2021 07:05", {2021, 2, 1, 7, 5}},
      {"05/06/49", {2049, 6, 5}},
      {"05/06/50", {1950, 6, 5}},
      {"29/02/2020", {2020, 2, 29}},
      {"2020-12-31", none},
      {"12/31/2020", none},          // month first does not fit
      {"29/02/2021", none},          // no such day
      {"1/2/2020", none},            // two digits are required
      {" 31/12/2020", none},         // no surrounding white space
      {"31/12/2020 24:00:00", none},
      {"31/12/2020 10:00:00 ", none},
      {"", none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DateTime parsed = GeneralUtility::ConvertStringToDateTime(c.text);
    EXPECT_EQ(parsed, c.expected);
    EXPECT_EQ(parsed.kind, DateTimeKind::Unspecified);
  }
  // Spells out the failure value: midnight on the first day of year 1, a date that a caller could
  // otherwise take for real input.
  EXPECT_EQ(none, (DateTime{1, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified}));
}

// Dates before 1970 give negative stamps: one second before the epoch is -1000. Unlike the parser,
// the conversion throws for a day that does not exist, such as 29 February 2021.
TEST(GeneralUtilityTest, UnixTimeStampOfUtcDates) {
  struct Case {
    DateTime date;
    std::int64_t expected;
  };
  const std::vector<Case> cases = {
      {GeneralUtility::EPOCH, 0},
      {{2020, 12, 31, 0, 0, 0, 0, DateTimeKind::Utc}, 1609372800000},
      {{2026, 1, 1, 12, 30, 15, 999, DateTimeKind::Utc}, 1767270615999},
      {{1969, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc}, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(GeneralUtility::ConvertToUnixTimeStamp(c.date), c.expected);
  }
  EXPECT_THROW(GeneralUtility::ConvertToUnixTimeStamp(DateTime{2021, 2, 29}), std::invalid_argument);
}

TEST(GeneralUtilityTest, UnixTimeStampTakesUnspecifiedDatesAsLocalTime) {
  // A fixed zone seven hours east of UTC, without daylight saving.
  setenv("TZ", "WIB-7", 1);
  // Makes the C library take up the new TZ value. In this notation the sign is reversed, so -7
  // means seven hours ahead of UTC.
  tzset();
  const DateTime parsed = GeneralUtility::ConvertStringToDateTime("31/12/2020 07:00:00");
  // 07:00 local time is 00:00 UTC on the same day, the same stamp as for that UTC date in the test
  // above.
  EXPECT_EQ(GeneralUtility::ConvertToUnixTimeStamp(parsed), 1609372800000);
  DateTime local = parsed;
  local.kind = DateTimeKind::Local;
  local.millisecond = 250;
  EXPECT_EQ(GeneralUtility::ConvertToUnixTimeStamp(local), 1609372800250);
  // A UTC date ignores the zone.
  DateTime utc = parsed;
  utc.kind = DateTimeKind::Utc;
  // Read as UTC, 07:00 lies seven hours after that midnight, or 25200000 milliseconds more.
  EXPECT_EQ(GeneralUtility::ConvertToUnixTimeStamp(utc), 1609372800000 + 7 * 3600000);
}

// An exact half goes to the even second: 500 gives 0, while 1500 and 2500 both give 2. One
// millisecond past the half rounds away from it, so 2501 gives 3. Negative values mirror this.
TEST(GeneralUtilityTest, MillisecondsRoundToWholeSecondsHalvesToEven) {
  struct Case {
    std::int64_t milliseconds;
    std::int64_t seconds;
  };
  const std::vector<Case> cases = {
      {0, 0},      {499, 0},     {500, 0},     {501, 1},     {1499, 1},   {1500, 2},  {2500, 2},
      {3500, 4},   {2501, 3},    {-500, 0},    {-1500, -2},  {-2500, -2}, {-2501, -3}, {86400000, 86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.milliseconds);
    EXPECT_EQ(GeneralUtility::ConvertMillisecondToTimeSpan(c.milliseconds), std::chrono::seconds(c.seconds));
  }
}

TEST(GeneralUtilityTest, TextHashUsesAsciiBytesWithQuestionMarks) {
  // Each character outside ASCII, whatever its UTF-8 length, stands as one "?".
  EXPECT_EQ(GeneralUtility::GetHash("h\xC3\xA9llo"), GeneralUtility::GetHash("h?llo"));
  // A three-byte and a four-byte character must give two question marks, not seven.
  EXPECT_EQ(GeneralUtility::GetHash("\xE2\x82\xAC\xF0\x9F\x98\x80"), GeneralUtility::GetHash("??"));
  // A fixed value, because the comparisons above would also hold if GetHash returned the same text
  // for everything.
  EXPECT_EQ(GeneralUtility::GetHash("h?llo"), "92A04940");
  const std::uint8_t raw[] = {'a', 'b', 'c'};
  EXPECT_EQ(GeneralUtility::GetHash(std::span<const std::uint8_t>(raw)), "352441C2");
}

// Portrait requires the height to exceed the width, so a square screen counts as landscape.
TEST(GeneralUtilityTest, OrientationFollowsTheScreenShape) {
  struct Case {
    int width, height;
    Orientation expected;
  };
  const std::vector<Case> cases = {
      {720, 1280, Orientation::Portrait},
      {1280, 720, Orientation::Landscape},
      {800, 800, Orientation::Landscape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Engine::Screen::SetSize(c.width, c.height);
    EXPECT_EQ(GeneralUtility::GetDeviceCurrentOrientation(), c.expected);
  }
}

TEST(GeneralUtilityTest, CreatesFoldersAndFilesWithoutTouchingExistingOnes) {
  Testing::TempFolder folder("utility");
  const std::string dir = folder.File("a/b");
  GeneralUtility::CreateDirectory(dir);
  // The second call meets an existing folder and must pass quietly.
  GeneralUtility::CreateDirectory(dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));

  const std::string file = dir + "/cache.txt";
  GeneralUtility::CreateFile(file);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // CreateFile runs again. A version that truncated the file would lose "kept".
  std::ofstream(file) << "kept";
  GeneralUtility::CreateFile(file);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "kept");

  // CreateFile does not make parent folders; callers need CreateDirectory first.
  EXPECT_THROW(GeneralUtility::CreateFile(folder.File("missing/x.txt")), std::runtime_error);
}

TEST(GeneralUtilityTest, ToEnumMatchesExactMemberNames) {
  EXPECT_EQ(GeneralUtility::ToEnum<PackageType>("UserData"), PackageType::UserData);
  EXPECT_EQ(GeneralUtility::ToEnum<PackageType>("Web"), PackageType::Web);
  EXPECT_EQ(GeneralUtility::ToEnum<Orientation>("Portrait"), Orientation::Portrait);
  // Names must match exactly: wrong case, empty text, a number and a trailing space are all
  // refused with an exception rather than mapped to some default member.
  for (const char* bad : {"userdata", "", "42", "Time "}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(GeneralUtility::ToEnum<PackageType>(bad), std::invalid_argument);
  }
}

}  // namespace
}  // namespace Halvex::Framework::Core
