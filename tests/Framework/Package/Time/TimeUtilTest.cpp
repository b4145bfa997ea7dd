/*
 * Checks the pure time helpers with fixed values: unit conversion, day comparison, date text and
 * the parsing of HTTP dates. No engine, clock or network is involved, and the tests share no
 * state, so each can run alone.
 */
#include "Framework/Package/Time/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Package/Time/TimeServerRequest.h"

namespace {

using Halvex::Framework::Time::TimeServerRequest;
using Halvex::Framework::Time::TimeUnit;
using Halvex::Framework::Time::TimeUtil;

// The product is rounded to a float before it is truncated. At 365 days floats lie 2048 apart, so
// 31536000000 falls halfway between two of them and goes to the even one, 31536001024. Products
// too large for 64 bits are clamped to the nearest limit and NaN gives 0, since a plain cast would
// be undefined for both.
TEST(TimeUtil, MillisecondsAreASinglePrecisionProductTruncated) {
  struct Case {
    TimeUnit unit;
    float value;
    std::int64_t expected;
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::vector<Case> cases = {
      {TimeUnit::Hour, 1.5f, 5400000},
      {TimeUnit::Second, 0.0f, 0},
      {TimeUnit::Second, 0.0019f, 1},  // 1.9 ms truncates toward zero
      {TimeUnit::Second, -0.0019f, -1},
      {TimeUnit::Minute, -2.0f, -120000},
      // Single precision shows: 365 days are 31536001024 ms, 1.3 days 112319992 ms.
      {TimeUnit::Day, 365.0f, 31536001024},
      {TimeUnit::Day, 1.3f, 112319992},
      {TimeUnit::Day, 1e30f, kMax},
      {TimeUnit::Day, -1e30f, std::numeric_limits<std::int64_t>::min()},
      {TimeUnit::Day, std::numeric_limits<float>::infinity(), kMax},
      {TimeUnit::Hour, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtil::GetMiliSeconds(c.unit, c.value), c.expected) << static_cast<int>(c.unit) << " x " << c.value;
  }
}

TEST(TimeUtil, DaysAreUtcDayNumbers) {
  EXPECT_TRUE(TimeUtil::IsSameDay(0, 86399999));
  EXPECT_FALSE(TimeUtil::IsSameDay(86399999, 86400000));
  // 784857600000 is the midnight that begins the same day. The later time comes first here, so the
  // order of the arguments must not matter.
  EXPECT_TRUE(TimeUtil::IsSameDay(784887151000, 784857600000));
}

TEST(TimeUtil, TimeStringsCountFromTheEpochWithoutTimeZone) {
  EXPECT_EQ(TimeUtil::GetTimeString(784887151000, true), "15/11/1994 08:12:31");
  EXPECT_EQ(TimeUtil::GetTimeString(784887151000, false), "15/11/1994");
  EXPECT_EQ(TimeUtil::GetTimeString(0, true), "01/01/1970 00:00:00");
  // One millisecond before the epoch belongs to the previous second and day; rounding toward zero
  // would show 1970.
  EXPECT_EQ(TimeUtil::GetTimeString(-1, true), "31/12/1969 23:59:59");
  EXPECT_THROW(TimeUtil::GetTimeString(std::numeric_limits<std::int64_t>::max(), true), std::out_of_range);
}

TEST(HttpDate, OnlyTheStandardFormReads) {
  struct Case {
    const char* text;
    // Refusal needs an empty optional, because 0 is a valid result: the epoch itself.
    std::optional<std::int64_t> expected;
  };
  // The weekday must agree with the date. 30 February 2024 would roll over to 1 March, which was a
  // Friday, so in that case the weekday alone does not give the error away.
  const std::vector<Case> cases = {
      {"Tue, 15 Nov 1994 08:12:31 GMT", 784887151000},
      {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"Thu, 29 Feb 2024 23:59:59 GMT", 1709251199000},
      {"Wed, 15 Nov 1994 08:12:31 GMT", std::nullopt},  // 15 November 1994 was a Tuesday
      {"Tue, 15 Nov 1994 08:12:31 UTC", std::nullopt},
      {"Tue, 15 Nov 1994 08:12:31", std::nullopt},
      {"Tue, 15 Nov 1994 08:12:31 GMT extra", std::nullopt},
      {"Tue, 5 Nov 1994 08:12:31 GMT", std::nullopt},
      {"Tue, 15 Foo 1994 08:12:31 GMT", std::nullopt},
      {"Fri, 30 Feb 2024 08:12:31 GMT", std::nullopt},
      {"Tue, 15 Nov 1994 24:00:00 GMT", std::nullopt},
      {"Tuesday, 15-Nov-94 08:12:31 GMT", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeServerRequest::ParseHttpDate(c.text), c.expected) << c.text;
  }
}

}  // namespace
